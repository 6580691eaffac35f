// The eyedropper in the real editor: a tap on a painted cell selects that cell's swatch and goes
// back to the tool that was open before; an empty cell picks nothing and says so.
#include "draw/BrushModeButton.h"
#include "draw/Eyedropper.h"
#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::EditorTest;
using drawtest::Find;

class DropperTest : public EditorTest {
 protected:
  Eyedropper& dropper() { return Find<Eyedropper>("Dropper"); }
  ChoiceRow& swatchRow() { return Find<ChoiceRow>("Swatches"); }
};

TEST_F(DropperTest, PicksEachOfTheSixSwatchesAndGoesBackToTheBrush) {
  OpenEditor();
  for (int i = 0; i < 6; ++i) {
    Swatch(i);
    Paint(i, 3);
  }
  const Grid2<int> before = picture();
  const int steps = undo().undos.size();
  // From the last swatch to the first, so every pick changes the selection.
  for (int i = 5; i >= 0; --i) {
    SCOPED_TRACE(i);
    Swatch(i == 0 ? 1 : 0);
    h.Tap("Dropper");
    ASSERT_TRUE(dropper().isOpen);
    ASSERT_FALSE(brush().isOpen);
    Paint(i, 3);
    EXPECT_EQ(colors().colorIndex, i);
    EXPECT_EQ(swatchRow().selected(), i);
    EXPECT_TRUE(brush().isOpen);
    EXPECT_FALSE(dropper().isOpen);
  }
  EXPECT_EQ(picture(), before) << "picking paints nothing";
  EXPECT_EQ(undo().undos.size(), steps) << "and makes no undo step";
}

TEST_F(DropperTest, AnEmptyCellPicksNothingAndSaysSo) {
  OpenEditor();
  Swatch(2);
  Paint(1, 1);
  Swatch(4);
  h.Tap("Dropper");
  Paint(9, 9);
  EXPECT_EQ(colors().colorIndex, 4);
  EXPECT_TRUE(dropper().isOpen) << "the eyedropper stays open for another try";
  EXPECT_EQ(tip(), Eyedropper::kEmptyCellTip);
  h.TapWorld(7.0f, -3.0f);  // below the board
  EXPECT_TRUE(dropper().isOpen);
  h.Step(1.2f);
  EXPECT_EQ(tip(), "");
  Paint(1, 1);
  EXPECT_EQ(colors().colorIndex, 2);
  EXPECT_TRUE(brush().isOpen);
}

TEST_F(DropperTest, GoesBackToTheToolItWasOpenedFrom) {
  OpenEditor();
  Swatch(3);
  Paint(5, 5);
  Swatch(0);

  // The bucket comes back without flooding at the pick's release.
  h.Tap("Buket");
  h.Tap("Dropper");
  const Grid2<int> before = picture();
  Paint(5, 5);
  EXPECT_TRUE(bucket().isOpen);
  EXPECT_FALSE(bucket().pause);
  EXPECT_EQ(colors().colorIndex, 3);
  h.Step(0.5f);
  EXPECT_EQ(picture(), before);

  // The eraser comes back and erases nothing at the pick.
  h.Tap("Eraser");
  h.Tap("Dropper");
  Paint(5, 5);
  EXPECT_TRUE(eraser().isOpen);
  EXPECT_EQ(picture(), before);

  // The brush comes back with the modes it had.
  h.Tap("Brush");
  h.Tap("MirrorX");
  h.Tap("PixelPerfect");
  h.Tap("Dropper");
  Paint(5, 5);
  ASSERT_TRUE(brush().isOpen);
  EXPECT_TRUE(brush().symmetryX);
  EXPECT_TRUE(brush().pixelPerfect);
  EXPECT_FALSE(brush().symmetryY);
  EXPECT_TRUE(Find<BrushModeButton>("MirrorX").isOpen);
  // Choosing the brush by its button still starts it plain.
  h.Tap("Buket");
  h.Tap("Brush");
  EXPECT_FALSE(brush().symmetryX);
}

}  // namespace
