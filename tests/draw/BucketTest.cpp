// The paint bucket in the real editor: 4-connected regions by palette index, the pace of the
// flood, a tap during a flood, and a flood stopped by choosing another tool.
#include <algorithm>

#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Painted;

class BucketTest : public EditorTest {
 protected:
  // Paints `cells` with swatch `index` using the brush, then opens the bucket.
  void Prepare(const std::vector<Int2>& cells, int index) {
    OpenEditor();
    Swatch(index);
    for (Int2 c : cells)
      Paint(c.x, c.y);
    h.Tap("Buket");
    ASSERT_TRUE(bucket().isOpen);
  }
  int CountIndex(int index) {
    int n = 0;
    for (int v : picture().cells)
      n += v == index;
    return n;
  }
};

TEST_F(BucketTest, FillsTheFourConnectedRegionOfTheSameIndex) {
  // A closed box of index 1 around (5, 5)..(6, 6), with one index-1 cell touching it only at a
  // corner.
  std::vector<Int2> wall;
  for (int i = 4; i <= 7; ++i) {
    wall.push_back({i, 4});
    wall.push_back({i, 7});
  }
  wall.push_back({4, 5});
  wall.push_back({4, 6});
  wall.push_back({7, 5});
  wall.push_back({7, 6});
  wall.push_back({8, 8});
  Prepare(wall, 1);

  // Inside: the four empty cells only.
  Swatch(3);
  Paint(5, 5);
  h.Step(2.0f);
  for (Int2 c : {Int2(5, 5), Int2(5, 6), Int2(6, 5), Int2(6, 6)})
    EXPECT_EQ(picture()[c], 3);
  EXPECT_EQ(CountIndex(3), 4);

  // The wall: its own index only, and not the diagonal neighbour (8, 8).
  Swatch(2);
  Paint(4, 4);
  h.Step(3.0f);
  EXPECT_EQ(CountIndex(2), 12);
  EXPECT_EQ(picture()(8, 8), 1);
  EXPECT_EQ(CountIndex(3), 4);

  // Releasing on a cell that already holds the selected index does nothing.
  Paint(4, 4);
  EXPECT_FALSE(bucket().pause);
  // Off the board neither.
  h.TapWorld(20.0f, 5.0f);
  EXPECT_FALSE(bucket().pause);
}

TEST_F(BucketTest, RegionsAreByIndexEvenWhenTwoIndicesLookAlike) {
  Prepare({{0, 0}}, 0);
  Swatch(1);
  h.Tap("Brush");
  Paint(1, 0);
  h.Tap("Buket");
  // Make index 1 look exactly like index 0 for this test.
  colors().palette->colors[1] = colors().palette->colors[0];
  Swatch(4);
  Paint(0, 0);
  h.Step(1.0f);
  EXPECT_EQ(picture()(0, 0), 4);
  EXPECT_EQ(picture()(1, 0), 1);
}

// Every flood ripples out from the tapped cell over a few frames and is over within 0.6 s,
// from a lone cell to the whole board.
TEST_F(BucketTest, EveryFillRipplesOutAndEndsWithinSixTenthsOfASecond) {
  const struct {
    const char* what;
    int width;  // the region: the first `width` columns of the board, walled off by index 0
  } cases[] = {{"one column", 1}, {"a quarter", 4}, {"most of the board", 15}, {"the board", 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Int2> wall;
    if (c.width < 16)
      for (int y = 0; y < 16; ++y)
        wall.push_back({c.width, y});
    Prepare(wall, 0);
    Swatch(5);
    const int region = c.width * 16;
    h.PointerDown(h.WorldToScreen({0, 0}));
    h.PointerUp();
    EXPECT_TRUE(bucket().pause);
    EXPECT_GE(CountIndex(5), 1) << "the first cells come in the frame of the release";
    EXPECT_LT(CountIndex(5), region) << "a ripple, not all at once";
    // Breadth-first: what is painted so far is nearer the tap than what is still to come.
    h.Frames(6);
    int nearestLeft = 99, farthestPainted = 0;
    for (int x = 0; x < c.width; ++x)
      for (int y = 0; y < 16; ++y) {
        const int d = x + y;
        if (picture()(x, y) == 5)
          farthestPainted = std::max(farthestPainted, d);
        else
          nearestLeft = std::min(nearestLeft, d);
      }
    if (nearestLeft != 99) {
      EXPECT_LE(farthestPainted, nearestLeft);
    }
    h.Step(0.6f - 7.0f / 60.0f);  // 0.6 s after the release
    EXPECT_FALSE(bucket().pause);
    EXPECT_EQ(CountIndex(5), region);
  }
}

// A tap on the board while a flood runs is not lost: the running flood completes at once and
// the tap fills its own region, which undo then takes back as a step of its own.
TEST_F(BucketTest, ATapDuringAFloodIsNotLost) {
  std::vector<Int2> wall;
  for (int y = 0; y < 16; ++y)
    wall.push_back({8, y});
  Prepare(wall, 0);
  Swatch(2);
  Paint(0, 0);  // the left half, 128 cells
  ASSERT_TRUE(bucket().pause);
  h.Frames(3);
  ASSERT_LT(CountIndex(2), 128);
  Swatch(4);
  Paint(15, 15);  // the right half, while the left one is still coming
  h.Step(1.0f);
  EXPECT_FALSE(bucket().pause);
  for (int x = 0; x < 16; ++x) {
    SCOPED_TRACE(x);
    if (x == 8) continue;
    for (int y = 0; y < 16; ++y)
      ASSERT_NE(picture()(x, y), -1) << "both halves are filled";
  }
  EXPECT_EQ(picture()(15, 15), 4);
  const Grid2<int> bothFilled = picture();
  h.Tap("UndoButton");
  EXPECT_EQ(picture()(15, 15), -1) << "the second fill is undone on its own";
  EXPECT_NE(picture()(0, 15), -1) << "the first fill stays";
  EXPECT_NE(picture(), bothFilled);
}

TEST_F(BucketTest, ChoosingAnotherToolStopsTheFloodAndItsSound) {
  OpenEditor();
  h.Tap("Buket");
  Paint(0, 0);
  h.Step(0.2f);
  AudioSource& sound = *bucket().audioSource;
  EXPECT_TRUE(sound.isPlaying());
  h.Tap("Brush");
  // The flood notices at its next step.
  int frames = 0;
  while (bucket().pause && frames < 12) {
    h.Frame();
    ++frames;
  }
  EXPECT_FALSE(bucket().pause);
  const size_t painted = Painted(picture()).size();
  EXPECT_GT(painted, 1u);
  EXPECT_LT(painted, 256u);
  h.Step(0.15f);
  EXPECT_TRUE(sound.isPlaying());
  h.Step(0.1f);
  EXPECT_FALSE(sound.isPlaying());
  h.Step(2.0f);
  EXPECT_EQ(Painted(picture()).size(), painted);
}

}  // namespace
