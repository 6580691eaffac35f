// The paint bucket in the real editor: 4-connected regions by palette index, the pace of the
// flood, a release during a flood, and a flood stopped by choosing another tool.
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
    ASSERT_TRUE(bucket().on_off);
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
  colors().door->colors[1] = colors().door->colors[0];
  Swatch(4);
  Paint(0, 0);
  h.Step(1.0f);
  EXPECT_EQ(picture()(0, 0), 4);
  EXPECT_EQ(picture()(1, 0), 1);
}

TEST_F(BucketTest, EightCellsComeFiftyMillisecondsApartThenAPause) {
  // A row of eight empty cells, boxed in by index 0.
  std::vector<Int2> box;
  for (int x = 0; x <= 9; ++x) {
    box.push_back({x, 1});
    box.push_back({x, 3});
  }
  box.push_back({0, 2});
  box.push_back({9, 2});
  Prepare(box, 0);
  Swatch(5);
  // At 60 frames a second: a cell every 3 frames, the first in the frame of the release; after
  // the eighth, 0.12 s (8 frames) and the last 0.05 s before the flood is over.
  h.PointerDown(h.WorldToScreen({1, 2}));
  h.PointerUp();
  EXPECT_TRUE(bucket().pause);
  EXPECT_EQ(CountIndex(5), 1);
  for (int k = 1; k < 8; ++k) {
    SCOPED_TRACE(k);
    h.Frames(2);
    EXPECT_EQ(CountIndex(5), k);
    h.Frame();
    EXPECT_EQ(CountIndex(5), k + 1);
  }
  // The eighth cell's 0.05 s and the 0.12 s after it: 11 frames.
  h.Frames(10);
  EXPECT_TRUE(bucket().pause);
  h.Frame();
  EXPECT_FALSE(bucket().pause);
  EXPECT_EQ(CountIndex(5), 8);
}

TEST_F(BucketTest, AReleaseDuringAFloodIsIgnored) {
  OpenEditor();
  h.Tap("Buket");
  Swatch(2);
  Paint(0, 0);  // floods the whole empty board, a cell every 0.05 s
  EXPECT_TRUE(bucket().pause);
  Swatch(4);
  h.Step(0.5f);
  const Grid2<int> during = picture();
  Paint(15, 15);  // would start a flood of index 4 if the bucket were idle
  EXPECT_NE(picture()(15, 15), 4);
  h.Step(20.0f);
  EXPECT_FALSE(bucket().pause);
  // The swatch chosen mid-flood coloured the cells still to come; the whole board is painted
  // and the ignored release left no region of its own.
  EXPECT_EQ(picture()(0, 0), 2);
  EXPECT_EQ(picture()(15, 15), 4);
  EXPECT_EQ(Painted(picture()).size(), 256u);
  EXPECT_NE(during, picture());
}

TEST_F(BucketTest, ChoosingAnotherToolStopsTheFloodAndItsSound) {
  OpenEditor();
  h.Tap("Buket");
  Paint(0, 0);
  h.Step(0.3f);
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
  EXPECT_LT(painted, 20u);
  h.Step(0.15f);
  EXPECT_TRUE(sound.isPlaying());
  h.Step(0.1f);
  EXPECT_FALSE(sound.isPlaying());
  h.Step(2.0f);
  EXPECT_EQ(Painted(picture()).size(), painted);
}

}  // namespace
