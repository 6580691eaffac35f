// The small drawing kit behind the procedural sprites: a canvas, signed distances of soft
// shapes and anti-aliased coverage, so every sprite stays smooth at any tint and any size.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace artkit {

inline constexpr float kPi = 3.14159265358979f;

// A picture being drawn, straight into 8-bit RGBA: most sprites are one shading pass over an
// empty picture, so a pixel is written once; layers inside a sprite are composited by its
// shading function (see Layer in ContentArt.cpp) and a second pass blends over the first.
struct Canvas {
  int width = 0;
  int height = 0;
  Image image;

  Canvas(int w, int h) : width(w), height(h), image(w, h) {}

  // Runs shade(p) at every pixel centre p (pixels, y down) and lays the straight-alpha colour it
  // returns over the picture.
  template <typename F>
  void Paint(F&& shade) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgba c = shade(Float2(x + 0.5f, y + 0.5f));
        if (c.a > 0.0f) Over(x, y, c);
      }
  }

  void Over(int x, int y, Rgba c) {
    uint8_t* o = &image.rgba[(static_cast<size_t>(y) * width + x) * 4];
    if (o[3] == 0) {
      o[0] = Byte(c.r);
      o[1] = Byte(c.g);
      o[2] = Byte(c.b);
      o[3] = Byte(c.a);
    } else {
      image.Blend(x, y, c);
    }
  }

  // The finished picture. Fully transparent pixels take the grey `clearGrey`: a filtered edge then
  // fades towards the shape's own edge colour instead of towards black.
  Image ToImage(float clearGrey = 1.0f) const;

  Float2 Size() const { return Float2(width, height); }
  Float2 Centre() const { return Size() * 0.5f; }

  static uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
};

// Coverage of a pixel by a shape from its signed distance in pixels (negative inside): a
// one-pixel ramp, which is what makes every edge anti-aliased.
inline float Cover(float d) {
  return std::clamp(0.5f - d, 0.0f, 1.0f);
}

inline float Smooth(float e0, float e1, float x) {
  float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
  return t * t * (3.0f - 2.0f * t);
}

inline float Mix(float a, float b, float t) {
  return a + (b - a) * t;
}

inline Rgba Grey(float v, float a = 1.0f) {
  return Rgba(v, v, v, a);
}

// Signed distances (pixels, negative inside).
inline float Circle(Float2 p, Float2 c, float r) {
  return glm::length(p - c) - r;
}

inline float RoundBox(Float2 p, Float2 c, Float2 half, float r) {
  Float2 q = glm::abs(p - c) - half + r;
  return glm::length(glm::max(q, Float2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

inline float Segment(Float2 p, Float2 a, Float2 b) {
  Float2 pa = p - a, ba = b - a;
  float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
  return glm::length(pa - ba * h);
}

// A star of n points with outer radius r, pointing up; sharpness m runs from 2 (a plain
// polygon) to n (the sharpest star). Its trigonometry is worked out once, not per pixel.
class Star {
 public:
  Star(Float2 centre, float r, int n, float m);
  float operator()(Float2 p) const;

 private:
  Float2 centre_;
  float r_, sector_;
  Float2 acs_, ecs_;
};
// An equilateral triangle pointing up, centred on c, with half-side r.
float Triangle(Float2 p, Float2 c, float r);

// The outward direction of a distance field at p, by central differences.
template <typename F>
Float2 Normal(F&& field, Float2 p) {
  const float e = 0.5f;
  Float2 g(field(p + Float2(e, 0)) - field(p - Float2(e, 0)),
           field(p + Float2(0, e)) - field(p - Float2(0, e)));
  float len = glm::length(g);
  return len > 1e-6f ? g / len : Float2(0.0f);
}

// The outward direction near the edge only: deeper inside than `band` or outside the shape no
// shading needs it, and skipping it there saves four distance evaluations a pixel.
template <typename F>
Float2 EdgeNormal(F&& field, Float2 p, float d, float band) {
  return d < 1.0f && -d < band ? Normal(field, p) : Float2(0.0f);
}

// Light comes from the top left, as on every bevel in the game.
inline Float2 LightDir() {
  return glm::normalize(Float2(-1.0f, -1.2f));
}

// A soft shadow under a shape: its distance blurred over `blur` pixels.
inline float ShadowAlpha(float d, float blur) {
  return 1.0f - Smooth(-blur, blur, d);
}

// Fixed hash noise in 0..1 for paper grain; the same numbers every run.
float Hash(int x, int y, uint32_t seed);
// Smooth value noise over cells of `scale` pixels.
float ValueNoise(Float2 p, float scale, uint32_t seed);

}  // namespace artkit
