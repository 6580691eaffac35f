// A button: its press actions run when the pointer is released over it after going down on it
// (not when the pointer slid off first, and not after a drag), in the interface step of the
// frame, before any Update.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/Selectable.h"

namespace UI {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  // Runs the press actions exactly as a tap would: only when the button is interactable and
  // active. Game code presses buttons this way (the back key presses the back button).
  void Press();
  void OnPointerClick(const PointerEventData& e) override { Press(); }
};

}  // namespace UI
