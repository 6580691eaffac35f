// Where a widget sits: a rectangle placed inside its parent's rectangle by anchors (fractions of
// the parent's rectangle), an anchored position (from the anchors to the pivot) and a size (added
// to the span between the anchors), in canvas units with y up. The root canvas's rectangle is the
// whole screen.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Rect.h"

namespace UI {

class Canvas;

// A rectangle in canvas units (lower-left origin of the root canvas) together with the scale
// that the objects above it apply (their Transform::localScale, multiplied down the tree).
struct RectLayout {
  Rect rect;
  Float2 scale{1.0f};
};

class RectTransform : public Component {
 public:
  static constexpr uint8_t kRoles = ComponentRole::kRect;

  // Fractions of the parent's rectangle that the corners hang from; equal anchors give a fixed
  // size, spread anchors stretch with the parent.
  Float2 anchorMin{0.5f};
  Float2 anchorMax{0.5f};
  // The pivot's offset from the anchor point, in canvas units.
  Float2 anchoredPosition{0.0f};
  // The size beyond the anchors' span (the whole size when the anchors meet).
  Float2 sizeDelta{100.0f};
  // The point the rectangle is placed and scaled by, 0..1 from its lower-left corner.
  Float2 pivot{0.5f};
  // Placed in the whole screen rather than in the parent's rectangle: a backdrop under a canvas
  // whose layout is a centred column still covers the sides of a wide window.
  bool fillScreen = false;

  // The RectTransform of `object`, added when it has none (anchors and pivot at the centre, size
  // 100 x 100): the widgets need one, and scene builders call this before adding them.
  static RectTransform& Of(GameObject& object);
  // The RectTransform of `object`, or null, found without asking every component.
  static RectTransform* On(const GameObject& object) {
    return static_cast<RectTransform*>(object.rectComponent());
  }

  // Stretches to the parent's rectangle, inset by the given edges (left/bottom and right/top).
  void Stretch(Float2 offsetMin = Float2(0.0f), Float2 offsetMax = Float2(0.0f));
  // The lower-left and upper-right corners relative to the anchors.
  Float2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
  Float2 offsetMax() const { return anchoredPosition + sizeDelta * (Float2(1.0f) - pivot); }
  void SetOffsets(Float2 offsetMin, Float2 offsetMax);

  // The rectangle in its own units with the pivot at the origin.
  Rect rect() const;
  // The rectangle in screen pixels (origin bottom-left, y up, like the pointer), worked out from
  // the current values all the way up, so it is right at any moment of a frame.
  Rect ScreenRect() const;
  bool Contains(Float2 screenPoint) const { return ScreenRect().Contains(screenPoint); }
  // The root canvas this rectangle belongs to, or null.
  Canvas* canvas() const;

  // Places this rectangle inside its parent's layout. The transform's local x/y position adds to
  // the anchored position and its local scale scales about the pivot (rotation is ignored), so
  // tweens written against the Transform move widgets too.
  RectLayout LayoutIn(const RectLayout& parent) const;
  // The layout of any object under a canvas and the canvas's screen pixels per canvas unit.
  // Objects without a RectTransform take their parent's rectangle.
  static RectLayout LayoutOf(const GameObject& object, float& scaleFactor);
};

}  // namespace UI
