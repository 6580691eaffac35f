// Curves, the effects' random source and the noise field.
#include "engine/Effects.h"

#include <cassert>
#include <cmath>

Gradient::Gradient(Rgba constant) {
  keys[0] = Key{0.0f, constant};
}

Gradient::Gradient(Rgba start, Rgba end) {
  keys[0] = Key{0.0f, start};
  keys[1] = Key{1.0f, end};
  keyCount = 2;
}

// The key at time 0 that every constructor leaves counts towards the four, so a constant gradient
// takes three more. Where asserts are compiled out, a further key is dropped.
Gradient& Gradient::Add(float time, Rgba color) {
  assert(keyCount < kMaxKeys && "Gradient holds four keys at most");
  assert(time >= keys[keyCount - 1].time && "Gradient keys must come in increasing time");
  if (keyCount < kMaxKeys) keys[keyCount++] = Key{time, color};
  return *this;
}

// Times outside the keys hold the nearest end colour. Two keys at the same time make a step: at
// that time the earlier key's colour is returned, and just after it the blend starts from the
// later one's.
Rgba Gradient::Evaluate(float t) const {
  if (t <= keys[0].time) return keys[0].color;
  for (int i = 1; i < keyCount; ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return keys[i - 1].color + (keys[i].color - keys[i - 1].color) * f;
    }
  }
  return keys[keyCount - 1].color;
}

Curve::Curve(float constant) {
  keys[0] = Key{0.0f, constant};
}

Curve::Curve(float start, float end) {
  keys[0] = Key{0.0f, start};
  keys[1] = Key{1.0f, end};
  keyCount = 2;
}

Curve& Curve::Add(float time, float value) {
  assert(keyCount < kMaxKeys && "Curve holds four keys at most");
  assert(time >= keys[keyCount - 1].time && "Curve keys must come in increasing time");
  if (keyCount < kMaxKeys) keys[keyCount++] = Key{time, value};
  return *this;
}

// Works as Gradient::Evaluate does: Curve(2, 6) at t = 0.25 gives 2 + (6 - 2) * 0.25 = 3.
float Curve::Evaluate(float t) const {
  if (t <= keys[0].time) return keys[0].value;
  for (int i = 1; i < keyCount; ++i) {
    if (t <= keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
      return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
    }
  }
  return keys[keyCount - 1].value;
}

// SplitMix64 to spread the seed, then xorshift64*: tiny, fast and good enough for looks.
void EffectRandom::Seed(uint32_t seed) {
  uint64_t z = static_cast<uint64_t>(seed) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  state_ = z ^ (z >> 31);
  // A zero state would stay zero through every shift and xor, and Next would return 0 for ever.
  if (state_ == 0) state_ = 0x2545F4914F6CDD1Dull;
}

uint32_t EffectRandom::Next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  // Takes the upper half of the product, because the low bits of this generator are its weakest.
  return static_cast<uint32_t>((state_ * 0x2545F4914F6CDD1Dull) >> 32);
}

namespace {

// A lattice value in -1..1 for the corner (x, y).
float Lattice(int32_t x, int32_t y, uint32_t seed) {
  // Unsigned arithmetic lets negative coordinates and large products wrap in a defined way.
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, and scales them to -1 up to just below 1.
  return static_cast<float>(h >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

}  // namespace

Float3 ValueNoise(Float2 p, uint32_t seed) {
  // Floor, not truncation, keeps the fraction in 0..1 left of the origin too: -0.3 lies in cell -1
  // at 0.7. The coordinates must fit an int32_t once floored.
  const float fx0 = std::floor(p.x), fy0 = std::floor(p.y);
  const int32_t ix = static_cast<int32_t>(fx0), iy = static_cast<int32_t>(fy0);
  const float fx = p.x - fx0, fy = p.y - fy0;
  // Quintic easing: its slope is zero at the lattice too, so the swirl has no creases.
  const float u = fx * fx * fx * (fx * (fx * 6.0f - 15.0f) + 10.0f);
  const float v = fy * fy * fy * (fy * (fy * 6.0f - 15.0f) + 10.0f);
  // The derivatives of u and v, needed by the chain rule for the gradient returned below; both are
  // zero at the cell's edges.
  const float du = 30.0f * fx * fx * (fx - 1.0f) * (fx - 1.0f);
  const float dv = 30.0f * fy * fy * (fy - 1.0f) * (fy - 1.0f);
  const float a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const float c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  // The mixed term of the bilinear blend. At u = v = 1 the sum a + (b - a) + (c - a) + k comes to
  // d, the far corner.
  const float k = a - b - c + d;
  return Float3(a + (b - a) * u + (c - a) * v + k * u * v, du * ((b - a) + k * v),
                dv * ((c - a) + k * u));
}

// Turns the gradient a quarter turn, so the flow runs along the noise's contour lines: a gradient
// of (0.6, 0.8) gives (0.8, -0.6).
Float2 CurlNoise(Float2 p, uint32_t seed) {
  const Float3 n = ValueNoise(p, seed);
  // The gradient of this noise already averages a length of about 1.
  return Float2(n.z, -n.y);
}
