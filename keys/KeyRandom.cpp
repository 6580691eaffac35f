// Knuth's subtractive generator, in the exact form that keys depend on.
#include "keys/KeyRandom.h"

namespace {

// The generator is defined on signed 32-bit values whose differences wrap around (only seeds
// far beyond the ones keys use ever get there). Wrapping through unsigned arithmetic gives the
// same results without relying on signed overflow.
int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace

KeyRandom::KeyRandom(int32_t seed) {
  constexpr int32_t mseed = 161803398;
  const int32_t magnitude = seed == INT32_MIN ? INT32_MAX : (seed < 0 ? -seed : seed);
  int32_t mj = mseed - magnitude;
  seedArray[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    const int ii = (21 * i) % 55;
    seedArray[ii] = mk;
    mk = WrapSub(mj, mk);
    if (mk < 0) mk = WrapSub(mk, -modulus);
    mj = seedArray[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      seedArray[i] = WrapSub(seedArray[i], seedArray[1 + (i + 30) % 55]);
      if (seedArray[i] < 0) seedArray[i] = WrapSub(seedArray[i], -modulus);
    }
  }
  inext = 0;
  inextp = 21;
}

int32_t KeyRandom::Next() {
  if (++inext >= 56) inext = 1;
  if (++inextp >= 56) inextp = 1;
  int32_t r = WrapSub(seedArray[inext], seedArray[inextp]);
  if (r == modulus) r = modulus - 1;
  if (r < 0) r = WrapSub(r, -modulus);
  seedArray[inext] = r;
  return r;
}

int32_t KeyRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
  // The factor is the double nearest to 1 / 2147483647, multiplied rather than divided by,
  // because that is the rounding the keys were made with.
  const double sample = Next() * (1.0 / modulus);
  const int64_t span = static_cast<int64_t>(maxExclusive) - minInclusive;
  return static_cast<int32_t>(minInclusive + static_cast<int64_t>(sample * span));
}
