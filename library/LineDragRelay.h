// Passes drags that start on a library line on to the list's scroll view, so the list scrolls
// under the finger wherever the drag began; the line itself only takes taps.
#pragma once

#include "engine/ui/PointerHandler.h"

namespace UI {
class ScrollRect;
}

class LineDragRelay : public UI::PointerHandler {
 public:
  UI::ScrollRect* scroll = nullptr;  // set by the list when it makes the line

  void OnBeginDrag(const UI::PointerEventData& e) override;
  void OnDrag(const UI::PointerEventData& e) override;
  void OnEndDrag(const UI::PointerEventData& e) override;
};
