/*
 * Turns a piece and the quads it carries into screen quads, back to front: the plate, the sprite,
 * the halos, then the bars. DrawQuad works out the perspective itself, corner by corner, before
 * projecting to the screen. ReservePlate must run before Carry, which otherwise finds no room.
 */
#include "jigsaw/DepthSprite.h"

void DepthSprite::ReservePlate(size_t n) {
  // Clearing ends the quads carried so far, so pointers handed out by earlier Carry calls must not
  // be used afterwards.
  plate_.clear();
  plate_.reserve(n);
}

DepthQuad* DepthSprite::Carry(const DepthQuad& q) {
  // Growing a full vector would move its quads and leave the pointers already handed out dangling.
  if (plate_.size() >= plate_.capacity()) return nullptr;
  plate_.push_back(q);
  return &plate_.back();
}

void DepthSprite::Draw(RenderList& out, const WorldView& view) {
  const glm::mat4& m = transform().localToWorldMatrix();
  const Float3 eye = pivot ? pivot->position() : Float3(0.0f);
  for (const DepthQuad& q : plate_) {
    if (!q.sprite || q.color.a <= 0.0f) continue;
    // The quad's own matrix, made as an unturned, unscaled child at its offset would have it.
    const glm::mat4 at(glm::vec4(1.0f, 0.0f, 0.0f, 0.0f), glm::vec4(0.0f, 1.0f, 0.0f, 0.0f),
                       glm::vec4(0.0f, 0.0f, 1.0f, 0.0f), glm::vec4(q.offset, 1.0f));
    const Float2 lo = -q.sprite->pivot * q.size;
    DrawQuad(out, view, m * at, eye, *q.sprite, lo, lo + q.size, q.color);
  }
  if (sprite && color.a > 0.0f) {
    const Float2 lo = -sprite->pivot * size;
    DrawQuad(out, view, m, eye, *sprite, lo, lo + size, color);
  }
  // A pass of its own, so that no halo covers a neighbouring bar where two meet.
  if (rimSprite && rimHalo.a > 0.0f)
    for (const glm::vec4& r : rims) {
      const Float2 half(r.z * 0.5f + kHaloWidth, r.w * 0.5f + kHaloWidth);
      DrawQuad(out, view, m, eye, *rimSprite, Float2(r.x, r.y) - half, Float2(r.x, r.y) + half,
               rimHalo);
    }
  if (rimSprite && rimColor.a > 0.0f)
    for (const glm::vec4& r : rims) {
      const Float2 half(r.z * 0.5f, r.w * 0.5f);
      DrawQuad(out, view, m, eye, *rimSprite, Float2(r.x, r.y) - half, Float2(r.x, r.y) + half,
               rimColor);
    }
}

void DepthSprite::DrawQuad(RenderList& out, const WorldView& view, const glm::mat4& m, Float3 eye,
                           const Sprite& s, Float2 lo, Float2 hi, Rgba tint) const {
  const Float3 local[4] = {Float3(lo.x, hi.y, 0), Float3(hi.x, hi.y, 0), Float3(hi.x, lo.y, 0),
                           Float3(lo.x, lo.y, 0)};
  Float2 pos[4];
  for (int i = 0; i < 4; ++i) {
    Float3 w = Float3(m * glm::vec4(local[i], 1.0f));
    // With the eye 5 away, a corner 1 nearer than the pivot is scaled by 5/4, one 1 farther by
    // 5/6. Corners must stay less than 5 in front, where the divisor reaches zero.
    if (pivot) {
      // The camera looks along +z: a corner tilted toward it (smaller z) grows.
      const float k = kEyeDistance / (kEyeDistance + (w.z - eye.z));
      w = Float3(Float2(eye) + (Float2(w) - Float2(eye)) * k, w.z);
    }
    pos[i] = view.ToScreen(w);
  }
  // Same corner order as `local`: uv0 belongs to the upper left, uv1 to the lower right.
  const Float2 uv[4] = {Float2(s.uv0.x, s.uv0.y), Float2(s.uv1.x, s.uv0.y),
                        Float2(s.uv1.x, s.uv1.y), Float2(s.uv0.x, s.uv1.y)};
  out.AddQuad(pos, uv, tint, BlendMode::Alpha);
}
