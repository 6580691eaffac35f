// Taps whose press and release reach the editor in one frame (a quick tap, or a frame that took
// long), and presses that begin on the interface: every tool sees the press it was given, each
// edit is one undo step, and a press on a widget never paints the picture.
#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Painted;

using TogetherTapTest = EditorTest;

TEST_F(TogetherTapTest, TheBrushPaintsAndTheUndoTakesItBack) {
  OpenEditor();
  Swatch(1);
  h.TapWorldTogether(3, 3);
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{3, 3}}));
  EXPECT_EQ(undo().undos.size(), 1);
  h.Step(0.2f);
  h.TapTogether("UndoButton");
  EXPECT_EQ(picture(), Blank());
  EXPECT_TRUE(undo().undos.empty());
}

TEST_F(TogetherTapTest, TwoTapsInOneFramePaintTwoCellsAsTwoSteps) {
  OpenEditor();
  Swatch(2);
  const Float2 a = h.WorldToScreen({1, 1}), b = h.WorldToScreen({9, 12});
  using K = PointerEvent::Kind;
  h.PointerEventsTogether({{K::Down, a}, {K::Up, a}, {K::Move, b}, {K::Down, b}, {K::Up, b}});
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{1, 1}, {9, 12}}));
  EXPECT_EQ(undo().undos.size(), 2);
}

TEST_F(TogetherTapTest, TheBucketsFillIsOneStepThatUndoes) {
  OpenEditor();
  Swatch(1);
  Paint(3, 3);
  const Grid2<int> painted = picture();
  h.Tap("Buket");
  Swatch(4);
  h.TapWorldTogether(8, 8);
  h.Step(20.0f);
  Grid2<int> filled;
  filled.Fill(4);
  filled(3, 3) = 1;
  ASSERT_EQ(picture(), filled);
  EXPECT_EQ(undo().undos.size(), 2);
  h.Tap("UndoButton");
  EXPECT_EQ(picture(), painted);
}

TEST_F(TogetherTapTest, TheEraserClearsTheCellAndTheUndoBringsItBack) {
  OpenEditor();
  Swatch(2);
  Paint(6, 6);
  Paint(7, 6);
  const Grid2<int> painted = picture();
  h.Tap("Eraser");
  h.TapWorldTogether(6, 6);
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{7, 6}}));
  h.Step(0.2f);
  h.Tap("UndoButton");
  EXPECT_EQ(picture(), painted);
}

TEST_F(TogetherTapTest, APressThatBeginsOnTheInterfaceNeverPaints) {
  OpenEditor();
  Swatch(3);
  // From a tool button up across the board, and from a swatch straight onto a cell.
  for (const char* widget : {"Brush", "Swatch3"}) {
    SCOPED_TRACE(widget);
    h.PointerDown(h.CentreOf(widget));
    for (int y = 0; y < 16; y += 3)
      h.PointerMove(h.WorldToScreen({5, static_cast<float>(y)}));
    h.PointerUp();
    EXPECT_EQ(picture(), Blank());
  }
  // A press on the board that slides onto a widget keeps painting the cells it crossed.
  Stroke({{2, 14}, {2, 15}, {2, 30}});
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{2, 14}, {2, 15}}));
}

}  // namespace
