// The shared random source: integers from a half-open range, floats from a closed one. The game
// never seeds it; tests and replays do, so that a run repeats exactly.
#pragma once

#include <cstdint>

#include "engine/Math.h"

class Random {
 public:
  static void Seed(uint32_t seed);
  // Uniform integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Uniform float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static float value() { return Range(0.0f, 1.0f); }
};
