// Shared drawing for widgets: the clipping of quads against masks, and the ray test.
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/EventSystem.h"
#include "engine/Screen.h"
#include "engine/ui/RectTransform.h"

namespace UI {

namespace {

// The result keeps a's colour bytes, which is exact when both corners share one colour, as in
// EmitRect.
Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
  Vertex v = a;
  v.position = a.position + (b.position - a.position) * t;
  v.uv = a.uv + (b.uv - a.uv) * t;
  return v;
}

// How far `at` lies along the way: from 10 to 30, 15 gives 0.25. A span of zero gives 0 instead of
// a division by zero, and the clamp keeps a cut between the two corners.
float Fraction(float from, float to, float at) {
  const float span = to - from;
  if (span == 0.0f) return 0.0f;
  return std::clamp((at - from) / span, 0.0f, 1.0f);
}

}  // namespace

void Graphic::Awake() {
  RectTransform::Of(gameObject());
}

void Graphic::OnDisable() {
  EventSystem::Forget(this);
}

RectTransform* Graphic::rectTransform() const {
  return RectTransform::On(gameObject());
}

// The mask still bounds a touch rectangle that is wider than the drawn one.
bool Graphic::Raycast(Float2 screen, const DrawContext& ctx) const {
  if (!TouchRect(ctx).Contains(screen)) return false;
  return !ctx.clipping || ctx.clipRect.Contains(screen);
}

void Graphic::EmitQuad(RenderList& out, const Vertex quad[4], const DrawContext& ctx,
                       BlendMode blend) {
  if (!ctx.clipping) {
    Vertex* v = out.AddQuadRaw(blend);
    std::copy(quad, quad + 4, v);
    return;
  }
  // The clipping in RenderList pixels.
  const float left = ctx.clipRect.x, right = ctx.clipRect.xMax();
  // The flip turns the clip's yMax into its top: on a screen 1000 high, a clip from y 200 to 700
  // gives top 300 and bottom 800.
  const float top = Screen::height - ctx.clipRect.yMax(), bottom = Screen::height - ctx.clipRect.y;
  float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, quad[i].position.x);
    maxX = std::max(maxX, quad[i].position.x);
    minY = std::min(minY, quad[i].position.y);
    maxY = std::max(maxY, quad[i].position.y);
  }
  // Most quads of a scrolled list are wholly in or wholly out: those cost two comparisons.
  if (maxX <= left || minX >= right || maxY <= top || minY >= bottom) return;
  // The whole quad is stored first; one that lies fully inside is then finished, and any other is
  // cut in its slot.
  Vertex* v = out.AddQuadRaw(blend);
  std::copy(quad, quad + 4, v);
  if (minX >= left && maxX <= right && minY >= top && maxY <= bottom) return;

  // Top and bottom first, along the two sides; then left and right along the two edges.
  Vertex tl = v[0], tr = v[1], br = v[2], bl = v[3];
  // One fraction serves both sides because the top and bottom edges are horizontal. With corners
  // at y 100 and 200 and the clip's top at 125, both sides move a quarter of the way down, texture
  // coordinates included.
  if (tl.position.y < top) {
    const float t = Fraction(tl.position.y, bl.position.y, top);
    const Vertex ntl = Lerp(tl, bl, t), ntr = Lerp(tr, br, t);
    tl = ntl;
    tr = ntr;
  }
  if (bl.position.y > bottom) {
    // Measured from the top corners as they now stand, since the interpolation below starts from
    // those too.
    const float t = Fraction(tl.position.y, bl.position.y, bottom);
    const Vertex nbl = Lerp(tl, bl, t), nbr = Lerp(tr, br, t);
    bl = nbl;
    br = nbr;
  }
  // Both cuts work from copies of the uncut ends, so moving a does not shift the fraction used for
  // b.
  auto cutEdge = [&](Vertex& a, Vertex& b) {
    const Vertex a0 = a, b0 = b;
    if (a0.position.x < left) a = Lerp(a0, b0, Fraction(a0.position.x, b0.position.x, left));
    if (b0.position.x > right) b = Lerp(a0, b0, Fraction(a0.position.x, b0.position.x, right));
  };
  cutEdge(tl, tr);
  cutEdge(bl, br);
  v[0] = tl;
  v[1] = tr;
  v[2] = br;
  v[3] = bl;
}

void Graphic::EmitRect(RenderList& out, const Rect& r, Float2 uv0, Float2 uv1, Rgba color,
                       const DrawContext& ctx) {
  // Empty cells, such as those of a sliced image with a zero border on one side, add no quad.
  if (r.width <= 0.0f || r.height <= 0.0f) return;
  const float top = Screen::height - r.yMax(), bottom = Screen::height - r.y;
  const uint8_t cr = ColorByte(color.r), cg = ColorByte(color.g), cb = ColorByte(color.b),
                ca = ColorByte(color.a);
  // EmitQuad pairs corners by index, 0 with 3 and 1 with 2 as the sides, so this order must hold.
  const Vertex q[4] = {{Float2(r.x, top), cr, cg, cb, ca, uv0},
                       {Float2(r.xMax(), top), cr, cg, cb, ca, Float2(uv1.x, uv0.y)},
                       {Float2(r.xMax(), bottom), cr, cg, cb, ca, uv1},
                       {Float2(r.x, bottom), cr, cg, cb, ca, Float2(uv0.x, uv1.y)}};
  EmitQuad(out, q, ctx);
}

}  // namespace UI
