#include "engine/Random.h"

#include <random>

namespace {
std::mt19937& Engine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}
}  // namespace

void Random::Seed(uint32_t seed) {
  Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // Draw on a 2^24 lattice that includes both ends, so the closed range really is closed.
  const uint32_t steps = 1u << 24;
  uint32_t k = Engine()() % (steps + 1);
  return minInclusive + (maxInclusive - minInclusive) * (static_cast<float>(k) / steps);
}
