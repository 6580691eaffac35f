// Stacks the active children of its object from the top down, in child order, and (with
// sizeToContent) makes its own height fit them: the content of a scroll view lists its lines
// this way, so adding a line or moving it to the first place is all a list has to do.
#pragma once

#include "engine/GameObject.h"

namespace UI {

struct RectOffset {
  float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
};

class VerticalLayoutGroup : public Component {
 public:
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::Layout;

  RectOffset padding;
  float spacing = 0.0f;
  // Stretch each child across the width (inside the padding); off keeps their own widths.
  bool childControlWidth = true;
  // Set this object's height to the stacked children's (it needs equal vertical anchors).
  bool sizeToContent = true;

  // Places the children now; runs by itself every frame after the updates.
  void SetLayout();
  void LateUpdate() override { SetLayout(); }
};

}  // namespace UI
