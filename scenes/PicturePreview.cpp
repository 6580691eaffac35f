// Drawing a saved picture small.
#include "scenes/PicturePreview.h"

#include "engine/Resources.h"

void PicturePreview::Populate(RenderList& out, const UI::DrawContext& ctx) {
  const UI::Rect& r = ctx.rect;
  // A line scrolled out of the list's window costs nothing more than this test.
  if (ctx.clipping) {
    const UI::Rect seen = r.Intersect(ctx.clipRect);
    if (seen.width <= 0.0f || seen.height <= 0.0f) return;
  }
  static const Sprite* white = &Resources::GetSprite("white");
  // Sampling the middle of the white block keeps filtered edges from reaching its gutter.
  const Float2 uv = (white->uv0 + white->uv1) * 0.5f;
  const Rgba shade = drawColor();
  EmitRect(out, r, uv, uv, paper * shade, ctx);
  const float cw = r.width / 16.0f;
  const float ch = r.height / 16.0f;
  // Neighbouring cells overlap by a pixel, so no hairline of paper shows between them where
  // their edges fall between screen pixels.
  constexpr float kOverlap = 0.5f;
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      const int i = picture(x, y);
      if (i < 0 || i >= static_cast<int>(colors.size())) continue;
      const UI::Rect cell(r.x + x * cw - kOverlap, r.y + y * ch - kOverlap, cw + 2 * kOverlap,
                          ch + 2 * kOverlap);
      EmitRect(out, cell, uv, uv, (silhouette ? shadow : colors[i]) * shade, ctx);
    }
  }
}
