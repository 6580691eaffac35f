// Quads of an interface image: plain, nine-slice and horizontal fill.
#include "engine/ui/Image.h"

#include <cmath>

#include <algorithm>

#include "engine/Resources.h"
#include "engine/ui/RectTransform.h"

namespace UI {

namespace {

// Sprite borders are measured against 100 sprite pixels per canvas unit.
constexpr float kReferencePixelsPerUnit = 100.0f;

const Sprite& White() {
  static const Sprite* white = &Resources::GetSprite("white");
  return *white;
}

}  // namespace

void Image::Populate(RenderList& out, const DrawContext& ctx) {
  const Rgba c = drawColor();
  if (c.a <= 0.0f) return;
  const Sprite& s = sprite ? *sprite : White();
  const bool sliced = type == Type::Sliced && sprite && s.border != glm::vec4(0.0f);
  if (sliced) {
    PopulateSliced(out, ctx, s, c);
    return;
  }
  Rect r = ctx.rect;
  if (preserveAspect && sprite && s.w > 0 && s.h > 0 && r.width > 0.0f && r.height > 0.0f) {
    const float spriteRatio = static_cast<float>(s.w) / s.h;
    const Float2 pivot = (ctx.pivot - r.min()) / r.size();
    if (spriteRatio > r.width / r.height) {
      const float h = r.width / spriteRatio;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    } else {
      const float w = r.height * spriteRatio;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    }
  }
  Float2 uv0 = s.uv0, uv1 = s.uv1;
  if (type == Type::Filled) {
    const float f = std::clamp(fillAmount, 0.0f, 1.0f);
    if (f <= 0.0f) return;
    const float w = r.width * f;
    const float u = (uv1.x - uv0.x) * f;
    if (fillOrigin == OriginHorizontal::Left) {
      r.width = w;
      uv1.x = uv0.x + u;
    } else {
      r.x = r.xMax() - w;
      r.width = w;
      uv0.x = uv1.x - u;
    }
  }
  EmitRect(out, r, uv0, uv1, c, ctx);
}

void Image::PopulateSliced(RenderList& out, const DrawContext& ctx, const Sprite& s, Rgba c) {
  const Rect& r = ctx.rect;
  // Border in screen pixels: sprite pixels, scaled to canvas units against that reference, then
  // by the canvas and any local scale.
  const float multiplier = pixelsPerUnitMultiplier > 0.0f ? pixelsPerUnitMultiplier : 1.0f;
  const float toUnits = kReferencePixelsPerUnit / s.pixelsPerUnit / multiplier;
  float left = s.border.x * toUnits * ctx.pixelScale.x;
  float bottom = s.border.y * toUnits * ctx.pixelScale.y;
  float right = s.border.z * toUnits * ctx.pixelScale.x;
  float top = s.border.w * toUnits * ctx.pixelScale.y;
  // A rectangle smaller than its borders shrinks them in proportion, so the corners meet
  // instead of overlapping.
  if (left + right > r.width && left + right > 0.0f) {
    const float k = r.width / (left + right);
    left *= k;
    right *= k;
  }
  if (top + bottom > r.height && top + bottom > 0.0f) {
    const float k = r.height / (top + bottom);
    top *= k;
    bottom *= k;
  }
  // Column and row edges, screen pixels (x right, y up) and atlas coordinates (v down).
  const float inv = 1.0f / Resources::Atlas().image().width;
  // Edges land on whole pixels: neighbouring slices then share an edge exactly, and the software
  // renderer leaves no hairline seam between them.
  const float xs[4] = {std::round(r.x), std::round(r.x + left), std::round(r.xMax() - right),
                       std::round(r.xMax())};
  const float ys[4] = {std::round(r.yMax()), std::round(r.yMax() - top), std::round(r.y + bottom),
                       std::round(r.y)};
  const float us[4] = {s.uv0.x, s.uv0.x + s.border.x * inv, s.uv1.x - s.border.z * inv, s.uv1.x};
  const float vs[4] = {s.uv0.y, s.uv0.y + s.border.w * inv, s.uv1.y - s.border.y * inv, s.uv1.y};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fillCenter) continue;
      const Rect cell = Rect::MinMax(Float2(xs[col], ys[row + 1]), Float2(xs[col + 1], ys[row]));
      EmitRect(out, cell, Float2(us[col], vs[row]), Float2(us[col + 1], vs[row + 1]), c, ctx);
    }
  }
}

}  // namespace UI
