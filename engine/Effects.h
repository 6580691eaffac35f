// The small value types the visual effects are tuned with: a value drawn from a range, colour and
// number curves over a lifetime, an effect's own random source and a smooth swirling noise.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Math.h"

// A value picked anew from [min, max] for each particle; min == max is a constant.
struct MinMax {
  float min = 0.0f;
  float max = 0.0f;

  constexpr MinMax() = default;
  // Implicit, so that a scene can write `startSize = 0.3f` for a constant.
  constexpr MinMax(float constant) : min(constant), max(constant) {}
  constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
  float Lerp(float t) const { return min + (max - min) * t; }
};

// A colour that changes over 0..1 (a particle's life, a trail's length): up to four keys joined by
// straight lines. Fixed size, so copying or evaluating it never allocates.
struct Gradient {
  static constexpr int kMaxKeys = 4;
  struct Key {
    float time = 0.0f;
    Rgba color{1.0f};
  };
  std::array<Key, kMaxKeys> keys{};
  int keyCount = 1;

  Gradient() = default;
  Gradient(Rgba constant);  // NOLINT: implicit for a constant colour
  Gradient(Rgba start, Rgba end);
  // Keys must come in increasing time; a fifth key is an error.
  Gradient& Add(float time, Rgba color);
  Rgba Evaluate(float t) const;
};

// A number that changes over 0..1, like Gradient.
struct Curve {
  static constexpr int kMaxKeys = 4;
  struct Key {
    float time = 0.0f;
    float value = 1.0f;
  };
  std::array<Key, kMaxKeys> keys{};
  int keyCount = 1;

  Curve() = default;
  Curve(float constant);  // NOLINT: implicit for a constant
  Curve(float start, float end);
  Curve& Add(float time, float value);
  float Evaluate(float t) const;
};

// A small random source with its own state. Effects draw from it rather than from the game's
// shared source, so that how many particles flew never changes what the game's rules draw next,
// and a cloud with a given seed always looks the same.
class EffectRandom {
 public:
  explicit EffectRandom(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  uint32_t Next();
  float Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
  float Range(float lo, float hi) { return lo + (hi - lo) * Value(); }
  float Range(MinMax r) { return r.Lerp(Value()); }

 private:
  uint64_t state_ = 0;
};

// Smooth value noise over the plane, -1..1, with its gradient (x: value, y: d/dx, z: d/dy).
Float3 ValueNoise(Float2 p, uint32_t seed);
// A divergence-free swirl built from the noise above (the curl of its field), scaled so that its
// typical length is about 1. Particles that follow it curl around eddies instead of bunching up.
Float2 CurlNoise(Float2 p, uint32_t seed);
