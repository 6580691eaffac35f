// The seeded generator behind the share key's shuffled alphabet. A key carries only its two seed
// numbers, so every device must replay exactly the same draws from them: this is Knuth's
// subtractive generator in one fixed form, and it must never change, or keys made before the
// change can no longer be read. It is deliberately separate from the game's shared Random.
#pragma once

#include <array>
#include <cstdint>

class KeyRandom {
 public:
  static constexpr int32_t modulus = 2147483647;

  explicit KeyRandom(int32_t seed);

  // The next raw value, 0..modulus-1.
  int32_t Next();
  // An integer from minInclusive up to maxExclusive (maxExclusive >= minInclusive). It always
  // consumes one raw value, even for an empty range, which then gives minInclusive.
  int32_t Range(int32_t minInclusive, int32_t maxExclusive);

 private:
  // Index 0 is never used; the generator's positions run 1..55.
  std::array<int32_t, 56> seedArray{};
  int inext = 0;
  int inextp = 21;
};
