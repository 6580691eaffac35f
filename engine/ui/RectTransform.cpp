// The anchor arithmetic: a rectangle from its parent's rectangle, anchors, offset and size.
#include "engine/ui/RectTransform.h"

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace UI {

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* rt = On(object)) return *rt;
  return object.AddComponent<RectTransform>();
}

void RectTransform::Stretch(Float2 lo, Float2 hi) {
  anchorMin = Float2(0.0f);
  anchorMax = Float2(1.0f);
  // The insets count inward, so the right/top one is negated into an offset: insets 10 and 20 in a
  // parent 400 wide give sizeDelta -30, a width of 370.
  SetOffsets(lo, -hi);
}

// Inverts offsetMin() and offsetMax() for the pivot set at the time of the call; changing the
// pivot afterwards shifts the corners.
void RectTransform::SetOffsets(Float2 lo, Float2 hi) {
  sizeDelta = hi - lo;
  anchoredPosition = lo + sizeDelta * pivot;
}

RectLayout RectTransform::LayoutIn(const RectLayout& parent) const {
  const Transform& t = transform();
  const Float2 ownScale(t.localScale.x, t.localScale.y);
  const Float2 lo = parent.rect.min() + anchorMin * parent.rect.size();
  const Float2 hi = parent.rect.min() + anchorMax * parent.rect.size();
  const Float2 offset = anchoredPosition + Float2(t.localPosition.x, t.localPosition.y);
  // The anchors' span is already in scaled canvas units; the size and the offset are in the
  // parent's own units and take its scale.
  const Float2 unscaled = (hi - lo) + sizeDelta * parent.scale;
  const Float2 pivotPoint = lo + (hi - lo) * pivot + offset * parent.scale;
  // Own scale comes in after the pivot point is fixed, so that point stays put: a width of 100 at
  // scale 0.5 with a centred pivot at 200 spans 175 to 225.
  const Float2 size = unscaled * ownScale;
  RectLayout out;
  out.rect = Rect(pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y);
  out.scale = parent.scale * ownScale;
  return out;
}

// Recurses up to the root canvas or the top of the tree, which sets scaleFactor, then applies each
// LayoutIn on the way back down.
RectLayout RectTransform::LayoutOf(const GameObject& object, float& scaleFactor) {
  if (Canvas* c = Canvas::On(object); c && c->isRootCanvas()) {
    scaleFactor = c->scaleFactor();
    return c->RootLayout();
  }
  const Transform* parent = object.transform.parent();
  RectLayout up;
  if (parent) {
    up = LayoutOf(parent->gameObject(), scaleFactor);
  } else {
    // Not under a canvas: measure against the bare screen.
    scaleFactor = 1.0f;
    up.rect =
        Rect(0.0f, 0.0f, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
  }
  if (const RectTransform* rt = On(object)) {
    // The walk above is still needed here for scaleFactor; without a canvas the parent's layout
    // serves.
    if (rt->fillScreen)
      if (const Canvas* c = rt->canvas()) return rt->LayoutIn(c->ScreenLayout());
    return rt->LayoutIn(up);
  }
  return up;
}

Rect RectTransform::rect() const {
  float sf = 1.0f;
  const RectLayout l = LayoutOf(gameObject(), sf);
  // The floor keeps an object scaled to zero from dividing by zero.
  const Float2 size = l.rect.size() / glm::max(l.scale, Float2(1e-6f));
  return Rect(-size.x * pivot.x, -size.y * pivot.y, size.x, size.y);
}

Rect RectTransform::ScreenRect() const {
  float sf = 1.0f;
  const Rect r = LayoutOf(gameObject(), sf).rect;
  return Rect(r.x * sf, r.y * sf, r.width * sf, r.height * sf);
}

Canvas* RectTransform::canvas() const {
  Canvas* found = nullptr;
  // No early exit: the topmost canvas wins over nested ones.
  for (const Transform* t = &transform(); t; t = t->parent())
    if (Canvas* c = Canvas::On(t->gameObject())) found = c;
  return found;
}

}  // namespace UI
