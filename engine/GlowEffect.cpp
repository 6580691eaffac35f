// Soft spots behind the bright quads of the world, and a faint wash over the screen.
#include "engine/GlowEffect.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/Shader.h"
#include "engine/Sprite.h"

namespace {

// What the glow needs of one drawn quad, copied out before spots are added (adding may move the
// vertex array).
struct QuadInfo {
  Float2 lo, hi;
  Rgba color;
};

// A quad is two triangles: six indices into its batch's vertices.
QuadInfo Measure(const RenderList& list, const DrawBatch& b, int firstIndex) {
  QuadInfo q{Float2(1e30f), Float2(-1e30f), Rgba(0.0f)};
  float best = -1.0f;
  for (int k = 0; k < 6; ++k) {
    const Vertex& v = list.vertices[b.vertexStart + list.indices[b.indexStart + firstIndex + k]];
    q.lo = glm::min(q.lo, v.position);
    q.hi = glm::max(q.hi, v.position);
    // A quad shaded from corner to corner glows with its brightest corner.
    const float lum = std::max({v.r, v.g, v.b}) * static_cast<float>(v.a);
    if (lum > best) {
      best = lum;
      q.color = Rgba(v.r, v.g, v.b, v.a) / 255.0f;
    }
  }
  return q;
}

}  // namespace

void GlowEffect::Draw(RenderList& out) {
  spotCount_ = 0;
  if (!active || intensity <= 0.0f) return;
  const Rgba tint = colorOverride ? color : Rgba(1.0f);
  const Float2 screen(static_cast<float>(Screen::width), static_cast<float>(Screen::height));

  if (sprite && threshold < 1.0f && spotGain > 0.0f) {
    const Float2 uv[4] = {
        Float2(sprite->uv0.x, sprite->uv0.y), Float2(sprite->uv1.x, sprite->uv0.y),
        Float2(sprite->uv1.x, sprite->uv1.y), Float2(sprite->uv0.x, sprite->uv1.y)};
    const size_t batchCount = out.batches.size();
    for (size_t bi = 0; bi < batchCount && spotCount_ < maxSpots; ++bi) {
      const DrawBatch b = out.batches[bi];
      for (int i = 0; i + 6 <= b.indexCount && spotCount_ < maxSpots; i += 6) {
        const QuadInfo q = Measure(out, b, i);
        const Float2 size = q.hi - q.lo;
        // Tiny dots are not worth a spot, and a backdrop that fills the screen would only wash
        // everything out; the wash below stands for it.
        if (size.x < 2.0f || size.y < 2.0f || size.x > screen.x * 0.5f || size.y > screen.y * 0.5f)
          continue;
        const float lum = std::max({q.color.r, q.color.g, q.color.b}) * q.color.a;
        if (lum <= threshold) continue;
        const float strength = (lum - threshold) / (1.0f - threshold) * intensity * spotGain;
        const Rgba c(Float3(q.color) * Float3(tint), std::min(1.0f, strength * tint.a));
        if (c.a <= 0.0f) continue;
        // A long thin sprite gets an oval spot, but never a sliver.
        const Float2 half =
            Float2(std::max(size.x, size.y * 0.5f), std::max(size.y, size.x * 0.5f)) * spread *
            0.5f;
        const Float2 mid = (q.lo + q.hi) * 0.5f;
        const Float2 pos[4] = {mid + Float2(-half.x, -half.y), mid + Float2(half.x, -half.y),
                               mid + Float2(half.x, half.y), mid + Float2(-half.x, half.y)};
        out.AddQuad(pos, uv, c, BlendMode::Additive);
        ++spotCount_;
      }
    }
  }

  if (washGain > 0.0f) {
    // Made once: setting the properties of an existing material allocates nothing.
    if (!wash_.shader) wash_ = Material(Shader::Find("Tessera/Glow"));
    wash_.SetColor("_Color", tint);
    wash_.SetFloat("_Intensity", intensity * washGain);
    wash_.SetTexture("_MainTex", sprite);
    // Larger than the screen, so the wash fades out beyond the corners rather than inside.
    const Float2 m = screen * 0.25f;
    const Float2 corners[4] = {Float2(-m.x, -m.y), Float2(screen.x + m.x, -m.y),
                               Float2(screen.x + m.x, screen.y + m.y),
                               Float2(-m.x, screen.y + m.y)};
    wash_.shader->Draw(out, wash_, corners);
  }
}
