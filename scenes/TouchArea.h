// A control's touch area where it is wider than what the control shows: an invisible graphic on
// the control's object that takes the pointer's rays over the control's rectangle grown to the
// smallest finger target (scenes/TouchSize.h) on each side that falls short, so a small pill or
// arrow keeps its look and still catches a finger that lands a little beside it.
#pragma once

#include "engine/ui/Graphic.h"

class TouchArea : public UI::Graphic {
 public:
  // The point of the drawn rectangle that stays put as the area grows, 0..1 from its lower-left
  // corner: 0.5 grows evenly both ways, 0 only rightward (upward), 1 only leftward (downward).
  Float2 fixedPoint{0.5f};
  // The most the area may grow on each axis, in CSS pixels, so it stops short of a neighbour.
  Float2 mostGrowth{1e9f};
  // Whether the area stays within the parent's rectangle, moved back inside where it grew past
  // an edge: a pill on a list line takes the near misses around it without reaching into the
  // next line.
  bool insideParent = false;

  void Populate(RenderList&, const UI::DrawContext&) override {}
  UI::Rect TouchRect(const UI::DrawContext& ctx) const override;
};
