// Each puzzle's stored progress turned into the share the player reads: the fill-in's 520 is its
// whole, the colour-class board's 10 is a played board with nothing complete.
#include <gtest/gtest.h>

#include "core/ProgressShare.h"

namespace {

TEST(ProgressShare, EachPuzzleOnItsOwnScale) {
  const struct {
    int stored, fillIn, colourClass;
  } cases[] = {
      {-5, 0, 0},  // an edited file: not started
      {0, 0, 0},        {1, 2, 0},        {10, 19, 0},        {11, 21, 1},
      {260, 500, 250},  {286, 550, 276},  {519, 998, 509},    {520, 1000, 510},
      {700, 1000, 690}, {999, 1000, 989}, {1000, 1000, 1000}, {1010, 1000, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(progress::FillInShare(c.stored), c.fillIn);
    EXPECT_EQ(progress::ColourClassShare(c.stored), c.colourClass);
  }
  // Only a finished board is the whole: nothing short of it rounds up to 100 %.
  for (int v = 0; v < progress::kFillInWhole; ++v)
    ASSERT_LT(progress::FillInShare(v), progress::kWhole) << v;
  for (int v = 0; v < 1000; ++v)
    ASSERT_LT(progress::ColourClassShare(v), progress::kWhole) << v;
}

TEST(ProgressShare, AShareReadsAsAPercentage) {
  const struct {
    int share;
    const char* text;
  } cases[] = {{0, "0.0%"},    {2, "0.2%"},    {550, "55.0%"}, {999, "99.9%"},
               {1000, "100%"}, {1200, "100%"}, {-3, "0.0%"}};
  for (const auto& c : cases)
    EXPECT_EQ(progress::ShareText(c.share), c.text) << c.share;
}

}  // namespace
