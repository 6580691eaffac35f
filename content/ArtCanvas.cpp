// The drawing kit's shapes, noise and the conversion of a canvas into an atlas picture.
#include "content/ArtCanvas.h"

namespace artkit {

Image Canvas::ToImage(float clearGrey) const {
  Image out = image;
  const uint8_t clear = Byte(clearGrey);
  for (size_t i = 0; i < out.rgba.size(); i += 4)
    if (out.rgba[i + 3] == 0) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = clear;
  return out;
}

Star::Star(Float2 centre, float r, int n, float m)
    : centre_(centre),
      r_(r),
      sector_(2.0f * kPi / n),
      acs_(std::cos(kPi / n), std::sin(kPi / n)),
      ecs_(std::cos(kPi / m), std::sin(kPi / m)) {}

float Star::operator()(Float2 p) const {
  // Fold the plane into one sector of the star and measure against its single edge.
  p -= centre_;
  p.y = -p.y;  // the fold wants y up
  // The angle is measured from straight up, so a point there folds to bn = -sector_ / 2 and, at
  // distance r_, lands on the tip r_ * acs_: distance 0.
  float bn = std::fmod(std::atan2(p.x, p.y), sector_);
  // std::fmod keeps the sign of its first argument, so angles left of the axis come out negative
  // and are lifted into 0..sector_.
  if (bn < 0.0f) bn += sector_;
  bn -= sector_ * 0.5f;
  p = glm::length(p) * Float2(std::cos(bn), std::abs(std::sin(bn)));
  p -= r_ * acs_;
  // Measures from the nearest point of the edge; the clamp ends it at the tip and where it meets
  // the sector's middle line.
  p += ecs_ * std::clamp(-glm::dot(p, ecs_), 0.0f, r_ * acs_.y / ecs_.y);
  return glm::length(p) * (p.x < 0.0f ? -1.0f : 1.0f);
}

float Triangle(Float2 p, Float2 c, float r) {
  const float k = std::sqrt(3.0f);
  p -= c;
  p.y = -p.y;
  p.x = std::abs(p.x) - r;
  p.y = p.y + r / k;
  if (p.x + k * p.y > 0.0f) p = Float2(p.x - k * p.y, -k * p.x - p.y) / 2.0f;
  p.x -= std::clamp(p.x, -2.0f * r, 0.0f);
  // At the centre this gives -r / sqrt(3), the depth to the nearest side: about -5.2 for r = 9.
  return -glm::length(p) * (p.y < 0.0f ? -1.0f : 1.0f);
}

float Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B1u ^ static_cast<uint32_t>(x) * 0x85EBCA77u ^
               static_cast<uint32_t>(y) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF);
}

float ValueNoise(Float2 p, float scale, uint32_t seed) {
  Float2 q = p / scale;
  Float2 i = glm::floor(q);
  Float2 f = q - i;
  // These weights have zero slope at 0 and 1, so neighbouring cells join without a crease.
  f = f * f * (3.0f - 2.0f * f);
  const int x = static_cast<int>(i.x), y = static_cast<int>(i.y);
  float a = Hash(x, y, seed), b = Hash(x + 1, y, seed);
  float c = Hash(x, y + 1, seed), d = Hash(x + 1, y + 1, seed);
  return Mix(Mix(a, b, f.x), Mix(c, d, f.x), f.y);
}

}  // namespace artkit
