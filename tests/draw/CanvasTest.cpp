// The canvas and the palettes in the real editor: a new picture, a picture opened from the bank,
// painting one cell, switching palettes and the tab pager.
#include "content/Palettes.h"
#include "draw/CanvasCell.h"
#include "draw/EditorPalette.h"
#include "draw/PalettePager.h"
#include "engine/ui/Button.h"
#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Find;

Rgba PaletteColor(int palette, int i) {
  const uint32_t c = BuiltInPalettes()[palette].colors[i];
  return Rgba(((c >> 16) & 0xFF) / 255.0f, ((c >> 8) & 0xFF) / 255.0f, (c & 0xFF) / 255.0f, 1.0f);
}

bool Same(Rgba a, Rgba b) {
  return CanvasCell::SameColor(a, b);
}

using CanvasTest = EditorTest;

TEST_F(CanvasTest, NewPictureTakesTheNextSlotAndPressesTabThree) {
  AddDrawing(0, "one", Blank());
  AddDrawing(1, "two", Blank());
  OpenBankServices();
  DataManager::Instance->dataIndex = -1;
  h.Load("Draw");
  h.Frames(3);
  // Nothing is pressed before the load step at 0.1 s.
  EXPECT_EQ(tabs().selected(), -1);
  EXPECT_EQ(dataIndex(), -1);
  h.Step(0.1f);
  EXPECT_EQ(dataIndex(), 2);
  EXPECT_EQ(tabs().selected(), 3);
  EXPECT_EQ(colors().palette->index, 3);
  EXPECT_FALSE(Find<UI::Button>("Tab3").interactable);
  EXPECT_EQ(picture(), Blank());
  // Every cell starts empty, with an empty look and a quarter-turn rotation.
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      const Sprite* s = canvas().CellSprite(x, y)->sprite;
      ASSERT_NE(s, canvas().sprites[0]);
      const float a = Angle(x, y);
      ASSERT_EQ(a, 90.0f * static_cast<int>(a / 90.0f));
    }
  }
}

TEST_F(CanvasTest, OpensASavedPictureWithItsNameAndPalette) {
  Grid2<int> map = Blank();
  map(0, 0) = 5;
  map(15, 15) = 2;
  map(7, 3) = 0;
  AddDrawing(6, "旧 画<b>", map);
  OpenEditor(0);
  EXPECT_EQ(picture(), map);
  EXPECT_EQ(name(), "旧 画<b>");
  EXPECT_EQ(colors().palette->index, 6);
  EXPECT_EQ(tabs().selected(), 6);
  // The tab is on the second page, and the pager shows it.
  EXPECT_EQ(Find<PalettePager>("Palettes").pos, 1);
  EXPECT_EQ(dataIndex(), 0);
  h.Step(1.0f);
  EXPECT_TRUE(Same(Shown(0, 0), PaletteColor(6, 5)));
  EXPECT_TRUE(Same(Shown(15, 15), PaletteColor(6, 2)));
  EXPECT_EQ(canvas().CellSprite(7, 3)->sprite, canvas().sprites[0]);
}

TEST_F(CanvasTest, APictureThatNoLongerDecodesOpensEmptyAndSavesIntoItsEntry) {
  AddDrawing(2, "broken", Blank());
  DataManager::Instance->data->drawData[0].key = "not a key";
  OpenEditor(0);
  EXPECT_EQ(picture(), Blank());
  EXPECT_EQ(tabs().selected(), -1);
  EXPECT_EQ(dataIndex(), 0);
}

TEST_F(CanvasTest, APictureWithAPaletteThisGameLacksOpensWithTheDefaultOne) {
  Grid2<int> map = Blank();
  map(3, 3) = 4;
  AddDrawing(200, "far", map);
  OpenEditor(0);
  EXPECT_EQ(picture(), map);
  EXPECT_EQ(tabs().selected(), 3);
  h.Step(1.0f);
  EXPECT_TRUE(Same(Shown(3, 3), PaletteColor(3, 4))) << "painted cells show, not an empty look";
}

TEST_F(CanvasTest, PaintingACellFadesItInAndRepaintingTheSameColourDoesNothing) {
  OpenEditor();
  Swatch(2);
  Paint(4, 5);
  EXPECT_EQ(picture()(4, 5), 2);
  // The painted look at once, the colour over the fade.
  EXPECT_EQ(canvas().CellSprite(4, 5)->sprite, canvas().sprites[0]);
  EXPECT_FALSE(Same(Shown(4, 5), PaletteColor(3, 2)));
  h.Step(1.0f);
  EXPECT_TRUE(Same(Shown(4, 5), PaletteColor(3, 2)));
  EXPECT_FALSE(canvas().SetColor(4, 5, 0.5f));
}

TEST_F(CanvasTest, SwitchingThePaletteKeepsTheIndexAndRecoloursPaintedCellsOnly) {
  OpenEditor();
  Swatch(2);
  Paint(1, 1);
  h.Step(1.0f);
  const Rgba emptyBefore = Shown(9, 9);
  const Sprite* emptyLook = canvas().CellSprite(9, 9)->sprite;
  Tab(0);
  h.Step(1.0f);
  EXPECT_EQ(colors().colorIndex, 2);
  EXPECT_EQ(picture()(1, 1), 2);
  EXPECT_TRUE(Same(Shown(1, 1), PaletteColor(0, 2)));
  EXPECT_EQ(Shown(9, 9), emptyBefore);
  EXPECT_EQ(canvas().CellSprite(9, 9)->sprite, emptyLook);
  EXPECT_EQ(picture()(9, 9), -1);
  // The selected tab and swatch cannot be pressed again; the previous ones can.
  EXPECT_FALSE(Find<UI::Button>("Tab0").interactable);
  EXPECT_TRUE(Find<UI::Button>("Tab3").interactable);
  EXPECT_FALSE(Find<UI::Button>("Swatch2").interactable);
  Swatch(4);
  EXPECT_TRUE(Find<UI::Button>("Swatch2").interactable);
  EXPECT_EQ(colors().colorIndex, 4);
}

TEST_F(CanvasTest, PagerWrapsAtBothEnds) {
  OpenEditor();
  PalettePager& pager = Find<PalettePager>("Palettes");
  ASSERT_EQ(pager.len, 2);
  EXPECT_EQ(pager.pos, 0);
  h.Tap("PageLeft");  // the previous page, from the first: the last
  EXPECT_EQ(pager.pos, 1);
  EXPECT_EQ(pager.rect->anchoredPosition, Float2(-1000.0f, 0.0f));
  h.Tap("PageRight");  // the next page, from the last: the first
  EXPECT_EQ(pager.pos, 0);
  h.Tap("PageRight");
  EXPECT_EQ(pager.pos, 1);
  // The second page's tabs are the ones under the finger now.
  Tab(7);
  EXPECT_EQ(colors().palette->index, 7);
}

TEST_F(CanvasTest, EditorRefreshesThePaletteTable) {
  // A table that is short of the scene's palettes gets them appended.
  ColorsData::BuiltIn().vessels.resize(2);
  ColorsData::BuiltIn().vessels[1].colors.assign(6, Rgba(0.0f));
  OpenEditor();
  const auto& vessels = ColorsData::BuiltIn().vessels;
  ASSERT_EQ(vessels.size(), BuiltInPalettes().size());
  for (int p = 0; p < static_cast<int>(vessels.size()); ++p) {
    EXPECT_EQ(vessels[p].index, p);
    EXPECT_TRUE(Same(vessels[p].colors[3], PaletteColor(p, 3)));
  }
}

}  // namespace
