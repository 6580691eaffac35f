// The backdrop's bands.
#include "scenes/BackdropImage.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"

namespace {

// Enough bands that the eased gradient shows no steps between them.
constexpr int kBands = 32;

}  // namespace

float BackdropImage::TopShare(float fromTop) {
  const float t = std::clamp(fromTop, 0.0f, 1.0f);
  return 1.0f - t * t * (3.0f - 2.0f * t);
}

void BackdropImage::Populate(RenderList& out, const UI::DrawContext& ctx) {
  const UI::Rect& r = ctx.rect;
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const Rgba tint = drawColor();
  const Float2 uv0 = shade ? shade->uv0 : Float2(0.0f);
  const Float2 uv1 = shade ? shade->uv1 : Float2(0.0f);
  auto colourAt = [&](float t) {
    const Rgba c = (bottom + (top - bottom) * TopShare(t)) * tint;
    return Rgba(c.r, c.g, c.b, tint.a);
  };
  // Fully opaque, it covers whatever is under it and needs no blending.
  const bool opaque = tint.a >= 1.0f && top.a >= 1.0f && bottom.a >= 1.0f;
  const float left = r.x, right = r.xMax();
  const float screenTop = Screen::height - r.yMax();
  for (int band = 0; band < kBands; ++band) {
    const float t0 = static_cast<float>(band) / kBands, t1 = static_cast<float>(band + 1) / kBands;
    // Band edges on whole pixels: the software renderer leaves a row uncovered between two
    // quads that meet inside a pixel.
    const float y0 = std::round(screenTop + t0 * r.height),
                y1 = std::round(screenTop + t1 * r.height);
    const float v0 = uv0.y + (uv1.y - uv0.y) * t0, v1 = uv0.y + (uv1.y - uv0.y) * t1;
    const Rgba a = colourAt(t0), b = colourAt(t1);
    const Vertex quad[4] = {
        {Float2(left, y0), ColorByte(a.r), ColorByte(a.g), ColorByte(a.b), ColorByte(a.a),
         Float2(uv0.x, v0)},
        {Float2(right, y0), ColorByte(a.r), ColorByte(a.g), ColorByte(a.b), ColorByte(a.a),
         Float2(uv1.x, v0)},
        {Float2(right, y1), ColorByte(b.r), ColorByte(b.g), ColorByte(b.b), ColorByte(b.a),
         Float2(uv1.x, v1)},
        {Float2(left, y1), ColorByte(b.r), ColorByte(b.g), ColorByte(b.b), ColorByte(b.a),
         Float2(uv0.x, v1)},
    };
    EmitQuad(out, quad, ctx, opaque ? BlendMode::Opaque : BlendMode::Alpha);
  }
  // The printer look of the highest quality lies on the backdrop with the world under it; the
  // cards and labels drawn after it stay sharp.
  out.post.printer.printedIndexEnd = static_cast<int>(out.indices.size());
}
