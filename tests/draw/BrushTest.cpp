// The brush in the real editor: strokes, mirrors, pixel-perfect strokes, cells turning to face
// the stroke, and the modes switching off when the brush is chosen again.
#include <algorithm>

#include "draw/BrushModeButton.h"
#include "engine/ui/Image.h"
#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Find;
using drawtest::Painted;

using BrushTest = EditorTest;

TEST_F(BrushTest, AStrokePaintsEveryCellItIsHeldOver) {
  OpenEditor();
  Swatch(1);
  // Off the board nothing happens: the stroke comes in from the left and leaves the way it
  // came, in one frame, over cells it has already painted, and is let go off the board.
  Stroke({{-2, 3}, {0, 3}, {1, 3}, {2, 3}, {-1, 3}});
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{0, 3}, {1, 3}, {2, 3}}));
  for (Int2 c : Painted(picture()))
    EXPECT_EQ(picture()[c], 1);
}

TEST_F(BrushTest, MirrorsPaintInOrder) {
  // The order shows in the turns: each copy faces away from the one painted before it.
  struct Case {
    const char* buttons;
    std::vector<Int2> cells;
    std::vector<float> angles;
  };
  const Case cases[] = {
      {"", {{2, 3}}, {0}},
      {"X", {{2, 3}, {2, 12}}, {0, 0}},
      {"Y", {{2, 3}, {13, 3}}, {0, 270}},
      // (2, 3) from the start cell (0, 0); (2, 12) from (2, 3); (13, 3) from (2, 12);
      // (13, 12) from (13, 3).
      {"XY", {{2, 3}, {2, 12}, {13, 3}, {13, 12}}, {0, 0, 270, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    OpenEditor();
    for (const char* b = c.buttons; *b; ++b)
      h.Tap(*b == 'X' ? "MirrorX" : "MirrorY");
    Paint(2, 3);
    h.Step(1.0f);
    std::vector<Int2> expected = c.cells;
    std::sort(expected.begin(), expected.end(),
              [](Int2 a, Int2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    EXPECT_EQ(Painted(picture()), expected);
    for (size_t i = 0; i < c.cells.size(); ++i)
      EXPECT_EQ(Angle(c.cells[i].x, c.cells[i].y), c.angles[i]) << i;
    EXPECT_EQ(brush().lastCell, c.cells.back());
  }
}

TEST_F(BrushTest, PixelPerfectDropsTheCornerOfAnLStep) {
  OpenEditor();
  h.Tap("PixelPerfect");
  ASSERT_TRUE(brush().pixelPerfect);
  Stroke({{0, 0}, {1, 0}, {1, 1}, {1, 1}});
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{0, 0}, {1, 1}}));
}

TEST_F(BrushTest, PixelPerfectPaintsOneMoveLateAndTheLastCellAtTheRelease) {
  OpenEditor();
  h.Tap("PixelPerfect");
  h.PointerDown(h.WorldToScreen({0, 0}));
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{0, 0}}));
  h.PointerMove(h.WorldToScreen({1, 0}));
  h.PointerMove(h.WorldToScreen({1, 0}));  // holding still paints nothing new
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{0, 0}}));
  h.PointerMove(h.WorldToScreen({2, 0}));
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{0, 0}, {1, 0}}));
  h.PointerUp();
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{0, 0}, {1, 0}, {2, 0}}));
  // The next stroke starts a fresh filter: its first cell is painted at once.
  h.PointerDown(h.WorldToScreen({9, 9}));
  EXPECT_EQ(picture()(9, 9), colors().colorIndex);
  h.PointerUp();
}

// The cells from `from` to `to` along one row or column, both included.
std::vector<Int2> CellRun(Int2 from, Int2 to) {
  std::vector<Int2> out;
  const Int2 step(to.x > from.x   ? 1
                  : to.x < from.x ? -1
                                  : 0,
                  to.y > from.y   ? 1
                  : to.y < from.y ? -1
                                  : 0);
  for (Int2 c = from;; c += step) {
    out.push_back(c);
    if (c == to) break;
  }
  return out;
}

std::vector<Int2> Sorted(std::vector<Int2> cells) {
  std::sort(cells.begin(), cells.end(),
            [](Int2 a, Int2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

TEST_F(BrushTest, AFastStrokePaintsEveryCellBetweenTwoFrames) {
  // One point a frame, several cells apart: the finger crossed each cell of the line between
  // two frames, so each is painted, through the mirrors and the pixel-perfect filter; a stroke
  // of one cell a frame (the last cases) paints only the cells it is held over, as ever.
  struct Case {
    const char* name;
    const char* buttons;
    std::vector<Int2> points;
    std::vector<Int2> painted;
  };
  const Case cases[] = {
      // Three cells a frame along a row: all 13 cells, not one in three.
      {"row", "", {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}}, CellRun({0, 0}, {12, 0})},
      {"backwards and down", "", {{9, 9}, {9, 4}, {5, 4}}, Sorted([] {
         auto a = CellRun({9, 9}, {9, 4});
         auto b = CellRun({9, 4}, {5, 4});
         a.insert(a.end(), b.begin(), b.end());
         return a;
       }())},
      {"diagonal", "", {{2, 2}, {6, 6}}, {{2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
      // The cells whose centres lie nearest the line y = x / 3.
      {"shallow", "", {{0, 0}, {6, 2}}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}, {6, 2}}},
      // In from off the board, and out again, within one frame each.
      {"entering", "", {{-4, 5}, {2, 5}}, CellRun({0, 5}, {2, 5})},
      {"leaving", "", {{13, 5}, {19, 5}}, CellRun({13, 5}, {15, 5})},
      {"across the corner", "", {{-3, 3}, {3, -3}}, {{0, 0}}},
      {"mirrored", "XY", {{1, 2}, {4, 2}}, Sorted([] {
         std::vector<Int2> out;
         for (int x : {1, 2, 3, 4, 11, 12, 13, 14})
           for (int y : {2, 13})
             out.emplace_back(x, y);
         return out;
       }())},
      // The filled-in path is filtered: the corner (3, 0) of the L between (2, 0) and (3, 1)
      // is dropped, and the last cell is painted at the release.
      {"pixel-perfect",
       "Z",
       {{0, 0}, {3, 0}, {3, 3}},
       Sorted({{0, 0}, {1, 0}, {2, 0}, {3, 1}, {3, 2}, {3, 3}})},
      {"slow diagonal", "", {{0, 0}, {1, 1}, {2, 2}, {3, 1}}, {{0, 0}, {1, 1}, {2, 2}, {3, 1}}},
      {"slow pixel-perfect",
       "Z",
       {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {3, 1}},
       {{0, 0}, {1, 1}, {2, 1}, {3, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenEditor();
    for (const char* b = c.buttons; *b; ++b)
      h.Tap(*b == 'X' ? "MirrorX" : *b == 'Y' ? "MirrorY" : "PixelPerfect");
    Stroke(c.points);
    EXPECT_EQ(Painted(picture()), Sorted(c.painted));
  }
}

TEST_F(BrushTest, FilledInCellsFaceTheStroke) {
  OpenEditor();
  Stroke({{2, 2}, {6, 2}, {6, 6}});
  h.Step(1.5f);
  for (int x = 3; x <= 6; ++x)
    EXPECT_EQ(Angle(x, 2), 270.0f) << x;  // moving right
  for (int y = 3; y <= 6; ++y)
    EXPECT_EQ(Angle(6, y), 0.0f) << y;  // up
  EXPECT_EQ(brush().lastCell, Int2(6, 6));
}

TEST_F(BrushTest, CellsTurnToFaceTheStroke) {
  OpenEditor();
  Stroke({{3, 3}, {4, 3}, {5, 3}, {5, 4}, {5, 5}, {4, 5}, {4, 4}, {5, 3}, {5, 3}});
  h.Step(1.5f);
  EXPECT_EQ(Angle(4, 3), 270.0f);  // moving right
  EXPECT_EQ(Angle(5, 4), 0.0f);    // up
  EXPECT_EQ(Angle(4, 5), 90.0f);   // left
  EXPECT_EQ(Angle(4, 4), 180.0f);  // down
  // (5, 3) was painted early; the later pass over it at a diagonal changes nothing.
  EXPECT_EQ(Angle(5, 3), 270.0f);
}

TEST_F(BrushTest, ADiagonalStepKeepsTheCellsRotation) {
  OpenEditor();
  Paint(6, 6);
  const float before = Angle(7, 7);
  Paint(7, 7);
  h.Step(1.0f);
  EXPECT_EQ(Angle(7, 7), before);
}

TEST_F(BrushTest, ChoosingTheBrushAgainSwitchesEveryModeOff) {
  OpenEditor();
  for (const char* mode : {"MirrorX", "MirrorY", "PixelPerfect"})
    h.Tap(mode);
  EXPECT_TRUE(brush().symmetryX && brush().symmetryY && brush().pixelPerfect);
  h.Tap("MirrorY");  // a second press turns one off again
  EXPECT_FALSE(brush().symmetryY);
  h.Tap("Eraser");
  EXPECT_EQ(SceneManager::Get().Find("MirrorX"), nullptr) << "the modes hide with the brush";
  h.Tap("Brush");
  EXPECT_TRUE(brush().isOpen);
  EXPECT_FALSE(brush().symmetryX || brush().symmetryY || brush().pixelPerfect);
  for (const char* mode : {"MirrorX", "MirrorY", "PixelPerfect"}) {
    BrushModeButton& s = Find<BrushModeButton>(mode);
    EXPECT_FALSE(s.isOpen);
    EXPECT_EQ(h.Get(mode).GetComponent<UI::Image>()->sprite, s.sprite0);
  }
  Paint(2, 3);
  EXPECT_EQ(Painted(picture()).size(), 1u);
}

TEST_F(BrushTest, PaintingPlaysTheSoundAndItStopsAfterTheRelease) {
  OpenEditor();
  AudioSource& sound = *brush().audioSource;
  h.PointerDown(h.WorldToScreen({0, 0}));
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_TRUE(brush().soundStarted);
  h.PointerUp();
  EXPECT_FALSE(brush().soundStarted);
  h.Step(0.3f);
  EXPECT_FALSE(sound.isPlaying());
  // A cell that already has the colour starts no sound.
  Paint(0, 0);
  EXPECT_FALSE(sound.isPlaying());
}

}  // namespace
