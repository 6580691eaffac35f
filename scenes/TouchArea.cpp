/*
 * Works out the rectangle that takes the pointer: the drawn one, grown, then shifted back inside
 * the parent if asked.
 */
#include "scenes/TouchArea.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "scenes/TouchSize.h"

UI::Rect TouchArea::TouchRect(const UI::DrawContext& ctx) const {
  const UI::RectTransform* rt = rectTransform();
  const UI::Canvas* canvas = rt ? rt->canvas() : nullptr;
  const float smallest = touch::SmallestTarget(canvas);
  const float css = touch::CssPixel(canvas);
  UI::Rect r = ctx.rect;
  // An axis grows by what it lacks: 80 pixels against a target of 132 gain 52, unless mostGrowth
  // allows less.
  const Float2 grow =
      glm::min(glm::max(Float2(smallest) - r.size(), Float2(0.0f)), mostGrowth * css);
  r.x -= grow.x * fixedPoint.x;
  r.y -= grow.y * fixedPoint.y;
  r.width += grow.x;
  r.height += grow.y;
  const Transform* parent = transform().parent();
  const UI::RectTransform* outer = parent ? UI::RectTransform::On(parent->gameObject()) : nullptr;
  if (insideParent && outer) {
    const UI::Rect bounds = outer->ScreenRect();
    // The inner max keeps the clamp's range valid when the area is larger than the parent.
    const Float2 lo =
        glm::clamp(r.min(), bounds.min(), glm::max(bounds.min(), bounds.max() - r.size()));
    r = UI::Rect::MinMax(lo, glm::min(lo + r.size(), bounds.max()));
  }
  return r;
}
