// The undo history in the real editor: every press-to-release edit is exactly one step, up to
// ten steps are kept, undo interrupts a flood, and the undo button's own press is never a step.
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Find;
using drawtest::Painted;

using UndoTest = EditorTest;

TEST_F(UndoTest, ElevenStrokesThenElevenUndos) {
  OpenEditor();
  std::vector<Grid2<int>> after;  // the picture after each stroke
  for (int i = 0; i < 11; ++i) {
    Stroke({{i, 0}, {i, 1}, {i, 2}});
    after.push_back(picture());
  }
  EXPECT_EQ(undo().undos.size(), 10);
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    h.Tap("UndoButton");
    EXPECT_EQ(picture(), after[9 - i]);
    h.Step(0.2f);
  }
  // The eleventh finds the history empty; the first stroke stays.
  h.Tap("UndoButton");
  EXPECT_EQ(picture(), after[0]);
  EXPECT_TRUE(undo().undos.empty());
}

TEST_F(UndoTest, OnlyPressesThatChangeThePictureMakeSteps) {
  OpenEditor();
  Swatch(2);
  Paint(4, 4);
  ASSERT_EQ(undo().undos.size(), 1);
  // Painting a cell with the colour it has, and presses of tabs, swatches, tools, modes, the
  // pager and the name field change nothing.
  Paint(4, 4);
  for (const char* b :
       {"Tab5", "Swatch1", "Swatch2", "MirrorX", "PageLeft", "Buket", "Brush", "NameField"})
    h.Tap(b);
  h.TapWorld(40.0f, 40.0f);
  EXPECT_EQ(undo().undos.size(), 1);
}

TEST_F(UndoTest, AFillAShiftAndAnEraserStrokeAreOneStepEach) {
  OpenEditor();
  Swatch(1);
  Paint(3, 3);
  const Grid2<int> painted = picture();
  h.Tap("Buket");
  Swatch(4);
  Paint(8, 8);  // the flood's first cell comes before the release is compared
  h.Step(20.0f);
  const Grid2<int> filled = picture();
  h.Tap("Eraser");
  h.Tap("DirUp");  // the press action runs before the release is compared
  const Grid2<int> shifted = picture();
  Stroke({{3, 4}, {8, 8}, {9, 9}, {9, 9}});
  ASSERT_NE(picture(), shifted);
  EXPECT_EQ(undo().undos.size(), 4);
  h.Tap("UndoButton");
  EXPECT_EQ(picture(), shifted);
  h.Step(0.2f);
  h.Tap("UndoButton");
  EXPECT_EQ(picture(), filled);
  h.Step(0.2f);
  h.Tap("UndoButton");
  EXPECT_EQ(picture(), painted);
  h.Step(0.2f);
  h.Tap("UndoButton");
  EXPECT_EQ(picture(), Blank());
}

TEST_F(UndoTest, UndoDuringAFloodOpensTheBrushAndRestoresThePictureBeforeIt) {
  OpenEditor();
  Swatch(0);
  Paint(0, 0);
  const Grid2<int> before = picture();
  h.Tap("Buket");
  Swatch(3);
  Paint(10, 10);
  h.Step(0.25f);
  ASSERT_TRUE(bucket().pause);
  ASSERT_GT(Painted(picture()).size(), 3u);
  h.Tap("UndoButton");
  EXPECT_TRUE(brush().isOpen);
  EXPECT_FALSE(bucket().isOpen);
  EXPECT_EQ(picture(), before);
  h.Step(1.0f);
  EXPECT_FALSE(bucket().pause);
  EXPECT_EQ(picture(), before) << "the flood paints nothing over the restored picture";
  // Restored cells show at once: empty ones with an empty look, painted ones with sprite 0.
  EXPECT_NE(canvas().CellSprite(10, 10)->sprite, canvas().sprites[0]);
  EXPECT_EQ(canvas().CellSprite(0, 0)->sprite, canvas().sprites[0]);
}

TEST_F(UndoTest, TheUndoButtonsOwnPressIsNeverAStep) {
  OpenEditor();
  Paint(1, 1);
  Paint(2, 2);
  ASSERT_EQ(undo().undos.size(), 2);
  h.Tap("UndoButton");
  EXPECT_EQ(undo().undos.size(), 1);
  // Tapping again at once and after the guard ran out: each tap removes exactly one step and
  // adds none.
  h.Tap("UndoButton");
  EXPECT_EQ(undo().undos.size(), 0);
  EXPECT_EQ(picture(), Blank());
  h.Step(0.5f);
  h.Tap("UndoButton");
  h.Step(0.5f);
  EXPECT_EQ(undo().undos.size(), 0);
  // The next real edit is a step again.
  Paint(5, 5);
  EXPECT_EQ(undo().undos.size(), 1);
}

// Undo and redo are lit exactly when a press would change the picture: dimmed on a new canvas,
// undo lit by the first stroke, redo by an undo, and each dimmed again once it has nothing left.
TEST_F(UndoTest, UndoAndRedoAreDimmedExactlyWhenTheyDoNothing) {
  OpenEditor();
  const auto lit = [&] {
    return std::make_pair(Find<UI::Button>("UndoButton").interactable,
                          Find<UI::Button>("RedoButton").interactable);
  };
  using Lit = std::pair<bool, bool>;
  EXPECT_EQ(lit(), Lit(false, false)) << "a new canvas";
  Paint(2, 2);
  EXPECT_EQ(lit(), Lit(true, false));
  Paint(2, 2);  // the same colour again: no step
  Paint(3, 2);
  EXPECT_EQ(lit(), Lit(true, false));
  h.Tap("UndoButton");
  EXPECT_EQ(lit(), Lit(true, true));
  h.Tap("UndoButton");
  EXPECT_EQ(lit(), Lit(false, true)) << "back at the start";
  h.Tap("UndoButton");  // a tap on the dimmed button changes nothing
  EXPECT_EQ(Painted(picture()).size(), 0u);
  h.Tap("RedoButton");
  h.Tap("RedoButton");
  EXPECT_EQ(lit(), Lit(true, false));
  EXPECT_EQ(Painted(picture()).size(), 2u);
  // A picture opened from the bank starts with nothing to undo either.
  Grid2<int> dot = Blank();
  dot(1, 1) = 0;
  AddDrawing(3, "dot", dot);
  OpenEditor(0);
  EXPECT_EQ(lit(), Lit(false, false));
}

TEST_F(UndoTest, UndoAfterAPaletteSwitchShowsTheIndicesInTheCurrentPalette) {
  OpenEditor();
  Swatch(2);
  Paint(6, 6);
  Paint(7, 6);
  Tab(1);
  h.Tap("UndoButton");
  h.Step(1.0f);
  EXPECT_EQ(picture()(6, 6), 2);
  EXPECT_EQ(picture()(7, 6), -1);
  EXPECT_EQ(colors().palette->index, 1);
  EXPECT_TRUE(CanvasCell::SameColor(Shown(6, 6), colors().GetColor(2)));
}

class RedoTest : public EditorTest {
 protected:
  void Undo() {
    h.Tap("UndoButton");
    h.Step(0.2f);
  }
  void Redo() {
    h.Tap("RedoButton");
    h.Step(0.2f);
  }
  bool RedoShown() { return Find<UI::Button>("RedoButton").interactable; }
};

TEST_F(RedoTest, UndoThreeRedoTwoThenAnEditEmptiesRedo) {
  OpenEditor();
  std::vector<Grid2<int>> after{picture()};
  for (int i = 0; i < 4; ++i) {
    Swatch(i);
    Stroke({{i, 5}, {i, 6}, {i, 7}});
    after.push_back(picture());
  }
  EXPECT_FALSE(RedoShown());
  for (int i = 0; i < 3; ++i)
    Undo();
  ASSERT_EQ(picture(), after[1]);
  EXPECT_TRUE(RedoShown());
  Redo();
  EXPECT_EQ(picture(), after[2]);
  Redo();
  EXPECT_EQ(picture(), after[3]);
  // The redone steps are undo steps again, and neither press added a step of its own.
  EXPECT_EQ(undo().undos.size(), 3);
  EXPECT_EQ(undo().redos.size(), 1);
  // Restored cells show their colour at once.
  EXPECT_TRUE(CanvasCell::SameColor(Shown(2, 6), colors().GetColor(2)));

  Paint(12, 12);
  EXPECT_TRUE(undo().redos.empty());
  EXPECT_FALSE(RedoShown());
  const Grid2<int> edited = picture();
  h.Tap("RedoButton");
  EXPECT_EQ(picture(), edited);
  Undo();
  EXPECT_EQ(picture(), after[3]);
}

TEST_F(RedoTest, AFloodAndAShiftComeBackAsOneStepEach) {
  OpenEditor();
  Swatch(1);
  Paint(3, 3);
  h.Tap("Buket");
  Swatch(4);
  Paint(8, 8);
  h.Step(20.0f);
  const Grid2<int> filled = picture();
  h.Tap("Eraser");
  h.Tap("DirRight");
  const Grid2<int> shifted = picture();
  ASSERT_NE(shifted, filled);

  Undo();
  Undo();
  ASSERT_EQ(Painted(picture()).size(), 1u);
  Redo();
  EXPECT_EQ(picture(), filled);
  Redo();
  EXPECT_EQ(picture(), shifted);
  EXPECT_TRUE(undo().redos.empty());
  EXPECT_EQ(undo().undos.size(), 3);
}

TEST_F(RedoTest, RedoHoldsNoMoreThanUndoGaveBackAndTheHistoryKeepsTen) {
  OpenEditor();
  std::vector<Grid2<int>> after;
  for (int i = 0; i < 11; ++i) {
    Stroke({{i, 0}, {i, 1}});
    after.push_back(picture());
  }
  for (int i = 0; i < 11; ++i)
    Undo();  // the eleventh finds nothing
  ASSERT_EQ(picture(), after[0]);
  EXPECT_EQ(undo().redos.size(), 10);
  for (int i = 0; i < 11; ++i)
    Redo();  // the eleventh finds nothing
  EXPECT_EQ(picture(), after[10]);
  EXPECT_EQ(undo().undos.size(), 10);
  EXPECT_TRUE(undo().redos.empty());
  // The history still drops its oldest step at the eleventh: the picture after the first stroke.
  Paint(15, 15);
  EXPECT_EQ(undo().undos.size(), 10);
  EXPECT_EQ(undo().undos.olds().front(), after[1]);
}

}  // namespace
