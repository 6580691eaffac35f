// The share key's seeded generator: keys made on one device are read on another only if both
// replay the very same draws from the seed.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "keys/KeyRandom.h"

namespace {

std::vector<int32_t> Draws(int32_t seed, int count) {
  KeyRandom random(seed);
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i)
    values.push_back(random.Next());
  return values;
}

TEST(KeyRandom, KnownRawValues) {
  // Values of this generator as it is widely deployed; a drift in any step of seeding or drawing
  // changes them.
  EXPECT_EQ(Draws(0, 1)[0], 1559595546);
  EXPECT_EQ(Draws(0, 5),
            (std::vector<int32_t>{1559595546, 1755192844, 1649316166, 1198642031, 442452829}));
  EXPECT_EQ(Draws(42, 2), (std::vector<int32_t>{1434747710, 302596119}));
}

TEST(KeyRandom, SeedIsTakenByMagnitude) {
  struct Case {
    int32_t seed;
    int32_t twin;
  };
  for (const Case& c : {Case{-5, 5}, Case{-65025, 65025}, Case{INT32_MIN, INT32_MAX}}) {
    SCOPED_TRACE(c.seed);
    EXPECT_EQ(Draws(c.seed, 200), Draws(c.twin, 200));
  }
  EXPECT_NE(Draws(1, 20), Draws(2, 20));
}

TEST(KeyRandom, ExtremeSeedsStayInRange) {
  for (int32_t seed : {INT32_MIN, INT32_MIN + 1, -1, 161803398, 161803399, INT32_MAX}) {
    SCOPED_TRACE(seed);
    for (int32_t v : Draws(seed, 1000)) {
      ASSERT_GE(v, 0);
      ASSERT_LT(v, KeyRandom::modulus);
    }
  }
}

TEST(KeyRandom, RangeScalesOneRawValueAndTruncates) {
  struct Case {
    int32_t lo;
    int32_t hi;
  };
  const Case cases[] = {{0, 255}, {200, 255}, {254, 255}, {255, 255}, {-10, 10}, {0, INT32_MAX}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
    KeyRandom ranged(7);
    KeyRandom raw(7);
    for (int i = 0; i < 300; ++i) {
      const int32_t r = raw.Next();
      const int32_t v = ranged.Range(c.lo, c.hi);
      const double u = r * (1.0 / 2147483647);
      EXPECT_EQ(v, c.lo + static_cast<int64_t>(u * (static_cast<int64_t>(c.hi) - c.lo)));
      if (c.hi > c.lo) {
        EXPECT_GE(v, c.lo);
        EXPECT_LT(v, c.hi);
      } else {
        EXPECT_EQ(v, c.lo);  // an empty range still used up its raw value, as raw.Next() did
      }
    }
  }
}

}  // namespace
