#include "jigsaw/DepthSprite.h"

#include <algorithm>

void DepthSprite::OnEnable() {
  if (!host_) WorldDrawable::OnEnable();
}

void DepthSprite::OnDisable() {
  WorldDrawable::OnDisable();
}

void DepthSprite::OnDestroy() {
  if (host_) {
    auto& g = host_->guests_;
    g.erase(std::remove(g.begin(), g.end(), this), g.end());
  }
  for (DepthSprite* guest : guests_)
    guest->host_ = nullptr;
  guests_.clear();
}

void DepthSprite::HangUnder(DepthSprite& host) {
  if (host_ == &host || &host == this) return;
  Renderer::Get().Remove(this);
  host_ = &host;
  host.guests_.push_back(this);
}

void DepthSprite::Draw(RenderList& out, const WorldView& view) {
  for (const DepthSprite* guest : guests_)
    if (guest->isActiveAndEnabled()) guest->DrawSelf(out, view);
  DrawSelf(out, view);
}

void DepthSprite::DrawSelf(RenderList& out, const WorldView& view) const {
  const glm::mat4& m = transform().localToWorldMatrix();
  if (sprite && color.a > 0.0f) {
    const Float2 lo = -sprite->pivot * size;
    DrawQuad(out, view, m, *sprite, lo, lo + size, color);
  }
  if (rimSprite && rimHalo.a > 0.0f)
    for (const glm::vec4& r : rims) {
      const Float2 half(r.z * 0.5f + kHaloWidth, r.w * 0.5f + kHaloWidth);
      DrawQuad(out, view, m, *rimSprite, Float2(r.x, r.y) - half, Float2(r.x, r.y) + half, rimHalo);
    }
  if (rimSprite && rimColor.a > 0.0f)
    for (const glm::vec4& r : rims) {
      const Float2 half(r.z * 0.5f, r.w * 0.5f);
      DrawQuad(out, view, m, *rimSprite, Float2(r.x, r.y) - half, Float2(r.x, r.y) + half,
               rimColor);
    }
}

void DepthSprite::DrawQuad(RenderList& out, const WorldView& view, const glm::mat4& m,
                           const Sprite& s, Float2 lo, Float2 hi, Rgba tint) const {
  const Float3 local[4] = {Float3(lo.x, hi.y, 0), Float3(hi.x, hi.y, 0), Float3(hi.x, lo.y, 0),
                           Float3(lo.x, lo.y, 0)};
  const Float3 eye = pivot ? pivot->position() : Float3(0.0f);
  Float2 pos[4];
  for (int i = 0; i < 4; ++i) {
    Float3 w = Float3(m * glm::vec4(local[i], 1.0f));
    if (pivot) {
      // The camera looks along +z: a corner tilted toward it (smaller z) grows.
      const float k = kEyeDistance / (kEyeDistance + (w.z - eye.z));
      w = Float3(Float2(eye) + (Float2(w) - Float2(eye)) * k, w.z);
    }
    pos[i] = view.ToScreen(w);
  }
  const Float2 uv[4] = {Float2(s.uv0.x, s.uv0.y), Float2(s.uv1.x, s.uv0.y),
                        Float2(s.uv1.x, s.uv1.y), Float2(s.uv0.x, s.uv1.y)};
  out.AddQuad(pos, uv, tint, BlendMode::Alpha);
}
