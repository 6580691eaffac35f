// Clips everything under its object to its rectangle, for drawing and for the pointer's rays:
// the viewport of a scroll view uses it so lines scrolled out of sight neither show nor take
// presses.
#pragma once

#include "engine/GameObject.h"

namespace UI {

class RectMask2D : public Component {
 public:
  static constexpr uint8_t kRoles = ComponentRole::kMask;
};

}  // namespace UI
