// Drawing a library line's little picture.
#include "library/EntryPicture.h"

#include "engine/Resources.h"

void EntryPicture::Populate(RenderList& out, const UI::DrawContext& ctx) {
  const UI::Rect& r = ctx.rect;
  // A line scrolled out of the list's window costs no more than this test.
  if (ctx.clipping) {
    const UI::Rect seen = r.Intersect(ctx.clipRect);
    if (seen.width <= 0.0f || seen.height <= 0.0f) return;
  }
  static const Sprite* white = &Resources::GetSprite("white");
  // The middle of the white block, so filtering never reaches its edge.
  const Float2 uv = (white->uv0 + white->uv1) * 0.5f;
  const Rgba shade = drawColor();
  EmitRect(out, r, uv, uv, paper * shade, ctx);
  const float cw = r.width / 16.0f;
  const float ch = r.height / 16.0f;
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      const int i = picture(x, y);
      if (i < 0 || i >= static_cast<int>(colors.size())) continue;
      const UI::Rect cell(r.x + x * cw, r.y + y * ch, cw, ch);
      EmitRect(out, cell, uv, uv, (silhouette ? shadow : colors[i]) * shade, ctx);
    }
  }
}
