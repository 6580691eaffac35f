// A sprite on the interface: stretched over its rectangle (Simple), stretched with fixed
// corners (Sliced, nine-slice by the sprite's border), or cut to a fraction of its width
// (Filled, for progress bars). Without a sprite it is a plain rectangle of its colour.
#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace UI {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  // Where a fill grows from.
  enum class OriginHorizontal { Left, Right };

  const Sprite* sprite = nullptr;
  Type type = Type::Simple;
  // Simple and Filled: keep the sprite's proportions inside the rectangle, placed by the pivot.
  bool preserveAspect = false;
  // Sliced: larger values draw the borders smaller; 1 draws a 100-pixels-per-unit sprite's
  // border pixels one canvas unit each.
  float pixelsPerUnitMultiplier = 1.0f;
  bool fillCenter = true;
  // Filled: the shown fraction of the width, 0..1.
  float fillAmount = 1.0f;
  OriginHorizontal fillOrigin = OriginHorizontal::Left;

  void Populate(RenderList& out, const DrawContext& ctx) override;

 private:
  void PopulateSliced(RenderList& out, const DrawContext& ctx, const Sprite& s, Rgba c);
};

}  // namespace UI
