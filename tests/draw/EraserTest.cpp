// The eraser in the real editor: clearing painted cells, the see-through empty cells while it
// is open, and shifting the picture with the direction buttons.
#include "draw/CanvasCell.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Find;
using drawtest::Painted;

class EraserTest : public EditorTest {
 protected:
  void PaintCells(const std::vector<Int2>& cells, int index = 2) {
    Swatch(index);
    for (Int2 c : cells)
      Paint(c.x, c.y);
  }
  // Empty cells whose shown opacity is `a`.
  int EmptyWithAlpha(float a) {
    int n = 0;
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 16; ++y)
        if (picture()(x, y) == -1 && Shown(x, y).a == a) ++n;
    return n;
  }
};

TEST_F(EraserTest, HoldingOverPaintedCellsClearsThem) {
  OpenEditor();
  PaintCells({{3, 3}, {4, 3}, {5, 3}});
  h.Step(1.0f);
  h.Tap("Eraser");
  AudioSource& sound = *eraser().audioSource;
  // An empty cell: nothing, not even the sound.
  h.PointerDown(h.WorldToScreen({9, 9}));
  EXPECT_FALSE(sound.isPlaying());
  h.PointerMove(h.WorldToScreen({3, 3}));
  EXPECT_EQ(picture()(3, 3), -1);
  EXPECT_TRUE(sound.isPlaying());
  EXPECT_NE(canvas().CellSprite(3, 3)->sprite, canvas().sprites[0]);
  // The colour fades out over 0.5 s to the see-through empty colour.
  EXPECT_GT(Shown(3, 3).a, 0.5f);
  h.PointerMove(h.WorldToScreen({4, 3}));
  h.PointerUp();
  EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{5, 3}}));
  h.Step(1.0f);
  EXPECT_EQ(Shown(3, 3).a, 0.0f);
  EXPECT_FALSE(sound.isPlaying());
}

TEST_F(EraserTest, OpeningFadesTheEmptyCellsOutAndClosingBringsThemBack) {
  OpenEditor();
  PaintCells({{0, 0}});
  h.Step(1.0f);
  ASSERT_EQ(EmptyWithAlpha(1.0f), 255);
  h.Tap("Eraser");
  EXPECT_NE(SceneManager::Get().Find("Dirs"), nullptr);
  EXPECT_EQ(Find<SpriteRenderer>("Gridding").sprite, eraser().griddingY);
  // Eight new fades a frame, each of 0.25 to 0.5 s in steps of 0.02 s, in a scattered order.
  h.Frames(1);
  EXPECT_EQ(EmptyWithAlpha(1.0f), 255 - 16);
  std::vector<Int2> started;
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y)
      if (picture()(x, y) == -1 && Shown(x, y).a < 1.0f) started.emplace_back(x, y);
  ASSERT_EQ(started.size(), 16u);
  EXPECT_NE(started.back(), Int2(1, 0)) << "not simply the first cells in loop order";
  EXPECT_EQ(EmptyWithAlpha(0.0f), 0);
  h.Step(2.0f);
  EXPECT_EQ(EmptyWithAlpha(0.0f), 255);
  EXPECT_EQ(Shown(0, 0).a, 1.0f) << "painted cells stay";
  h.Tap("Brush");
  EXPECT_EQ(EmptyWithAlpha(1.0f), 255) << "closing shows them opaque at once";
  EXPECT_EQ(Find<SpriteRenderer>("Gridding").sprite, eraser().griddingX);
  EXPECT_EQ(SceneManager::Get().Find("Dirs"), nullptr);
}

TEST_F(EraserTest, ShiftingMovesThePictureAndLosesTheEdge) {
  OpenEditor();
  PaintCells({{15, 4}, {3, 4}, {0, 9}});
  h.Tap("Eraser");
  h.Tap("DirRight");
  Grid2<int> expected = Blank();
  expected(4, 4) = 2;
  expected(1, 9) = 2;
  EXPECT_EQ(picture(), expected);
  // The moved cells show at once; every emptied cell gets an empty look.
  EXPECT_EQ(canvas().CellSprite(4, 4)->sprite, canvas().sprites[0]);
  EXPECT_NE(canvas().CellSprite(3, 4)->sprite, canvas().sprites[0]);
  EXPECT_NE(canvas().CellSprite(15, 4)->sprite, canvas().sprites[0]);
  h.Tap("DirLeft");
  h.Tap("DirLeft");
  expected = Blank();
  expected(2, 4) = 2;  // the old column 15 is gone for good, so is the old column 0
  EXPECT_EQ(picture(), expected);
  h.Tap("DirUp");
  h.Tap("DirDown");
  EXPECT_EQ(picture(), expected);
  for (const char* b : {"DirLeft", "DirUp", "DirDown", "DirRight"})
    EXPECT_TRUE(Find<UI::Button>(b).interactable);
  // Emptied cells fade out in about 0.1 s; the ones painted just before take the rest of their
  // own fade to follow.
  h.Step(1.5f);
  EXPECT_EQ(EmptyWithAlpha(0.0f), 255);
}

TEST_F(EraserTest, UndoRightAfterErasingShowsThePaintAgain) {
  // A cell fading out must not win over the undo that paints it again.
  OpenEditor();
  PaintCells({{6, 6}});
  h.Step(1.0f);
  const Rgba paint = Shown(6, 6);
  h.Tap("Eraser");
  Paint(6, 6);
  EXPECT_EQ(picture()(6, 6), -1);
  h.Frames(3);
  h.Tap("UndoButton");
  EXPECT_EQ(picture()(6, 6), 2);
  h.Step(1.0f);
  EXPECT_TRUE(CanvasCell::SameColor(Shown(6, 6), paint));
  EXPECT_EQ(canvas().CellSprite(6, 6)->sprite, canvas().sprites[0]);
}

// Leaving the eraser for any tool, also through the eyedropper (with or without a pick, which
// goes back to the eraser first) and the bucket, shows the empty cells opaque again once every
// fade has run out. "Pick" taps a painted cell with the eyedropper; the eraser's strokes and its
// shifts come right after the cells were painted, while their paint is still fading in, and the
// tool changes after a shift come quickly, before that paint would have finished.
TEST_F(EraserTest, EveryToolChangeAwayFromTheEraserShowsEmptyCellsOpaque) {
  const std::vector<std::vector<std::string>> paths = {
      {"Eraser", "Dropper", "Brush"},
      {"Eraser", "Dropper"},
      {"Eraser", "Buket"},
      {"Eraser", "Buket", "Brush"},
      {"Eraser", "Dropper", "Buket"},
      {"Eraser", "Brush"},
      {"Eraser", "Dropper", "Pick", "Brush"},
      {"Eraser", "Dropper", "Pick", "Dropper", "Brush"},
      {"Eraser", "DirRight", "Brush"},
      {"Eraser", "DirRight", "Dropper", "Brush"},
  };
  for (const auto& path : paths) {
    std::string shown;
    for (const std::string& tool : path)
      shown += tool + " ";
    SCOPED_TRACE(shown);
    OpenEditor();
    PaintCells({{3, 3}, {4, 3}, {5, 3}, {6, 3}});
    for (const std::string& tool : path) {
      if (tool == "Pick") {
        Paint(6, 3);
      } else {
        h.Tap(tool);
      }
      // Quick changes, while the empty cells are still fading out, and slow ones.
      h.Step(tool == "Eraser" || tool == "DirRight" ? 0.05f : 0.6f);
      if (tool == "Eraser") Stroke({{3, 3}, {4, 3}});
    }
    h.Step(2.0f);
    EXPECT_EQ(EmptyWithAlpha(1.0f), 254) << "every empty cell shows its opaque paper";
    EXPECT_FALSE(eraser().isOpen);
  }
}

}  // namespace
