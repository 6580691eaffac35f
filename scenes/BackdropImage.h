// A screen's backdrop as one opaque layer: the dusky gradient from `top` down to `bottom`, laid
// as vertex colours on a stack of bands, times the vignette baked into one sprite. Drawn this
// way the backdrop covers the screen once instead of three times (a base colour, the gradient
// and the vignette blended over it), and its colours can still breathe.
#pragma once

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

class BackdropImage : public UI::Graphic {
 public:
  Rgba top{1.0f};
  Rgba bottom{0.0f, 0.0f, 0.0f, 1.0f};
  // The vignette on white (art::kBackdropShade); without it the gradient alone.
  const Sprite* shade = nullptr;

  BackdropImage() { raycastTarget = false; }
  void Populate(RenderList& out, const UI::DrawContext& ctx) override;

  // The share of `top` at a height (0 at the top edge, 1 at the bottom): it eases out over the
  // whole height, as the gradient sprite of the screens did.
  static float TopShare(float fromTop);
};
