// The colour-class puzzle played through its screen: a finger dragging shapes across the board,
// the panel's buttons, the pieces and the score, and the board stored and restored.
#include <gtest/gtest.h>

#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Storage.h"
#include "jigsaw/AddOrSubButton.h"
#include "jigsaw/JigsawGameMananger.h"
#include "jigsaw/JigsawRules.h"
#include "jigsaw/SelectLS.h"
#include "scenes/LoadScene.h"
#include "tests/jigsaw/JigsawTestSupport.h"

using namespace jigtest;

namespace {

int CountActive() {
  int n = 0;
  for (bool on : BlockManager::Instance->blockActivate)
    n += on;
  return n;
}

}  // namespace

TEST(JigsawScene, ANewBoardIsStoredAtOnceAndComesBackAsItWas) {
  Harness h;
  OpenJigsaw(h);
  const size_t pieces = Pieces().size();
  EXPECT_GT(pieces, 20u);
  EXPECT_LE(pieces, 239u);
  const auto saved = SavedLibrary(h);
  const std::string stored = saved["jigsawOutlineData"][0];
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(saved["outlineData"][0], "") << "the shared slot is the fill-in puzzle's";
  jigsaw::StateRecord first;
  ASSERT_TRUE(jigsaw::ReadState(stored, TetrisManager::Instance->CatalogueShapes(), first));
  EXPECT_TRUE(first.isNew);
  EXPECT_EQ(first.tetrisNumbers.size(), pieces);

  // Leaving at once and coming back shows the same pieces in the same places.
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
  ASSERT_EQ(Pieces().size(), pieces);
  for (size_t k = 0; k < pieces; ++k) {
    EXPECT_EQ(Pieces()[k]->piece.position, first.tetrisPoints[k]);
    EXPECT_EQ(Pieces()[k]->piece.index, first.tetrisNumbers[k]);
    EXPECT_EQ(Pieces()[k]->gameObject().name, "Tetris" + std::to_string(k));
  }
  jigsaw::StateRecord again;
  ASSERT_TRUE(jigsaw::ReadState(SavedLibrary(h)["jigsawOutlineData"][0],
                                TetrisManager::Instance->CatalogueShapes(), again));
  EXPECT_FALSE(again.isNew);
  again.isNew = true;
  EXPECT_EQ(again, first);
}

TEST(JigsawScene, DraggingLaysTheShapeAndTheReleaseAppliesIt) {
  Harness h;
  OpenJigsaw(h);
  JigsawShape& shapes = *h.Get("Shapes").GetComponent<JigsawShape>();
  // The operation and the shape are kept from the last visit: choose them.
  h.Tap("OpAdd");
  h.Tap("ShapeSquare");
  h.Tap("LumPlus");
  h.Tap("SatPlus");
  EXPECT_EQ(SelectLS::select->value(), jigsaw::LS2(1, 1));
  const SpriteRenderer& look = *h.Get("Shapes/Fang/Look").GetComponent<SpriteRenderer>();

  h.PointerDown(h.WorldToScreen({4, 2}));
  EXPECT_EQ(shapes.laid().centre, Float2(999.0f)) << "nothing shows on the start cell";
  h.PointerMove(h.WorldToScreen({4, 6}));
  EXPECT_NEAR(shapes.laid().size, 4.12f, 1e-4f);
  EXPECT_EQ(look.sprite, shapes.big[2]);
  EXPECT_EQ(h.Get("Shapes/Fang").transform.localPosition, Float3(4, 4, 0));
  h.PointerMove(h.WorldToScreen({5, 4}));
  EXPECT_NEAR(shapes.laid().size, std::sqrt(5.0f) + 0.12f, 1e-4f);
  EXPECT_EQ(look.sprite, shapes.lit[2]);
  // Off the board the shape stays where it was.
  h.PointerMove(h.WorldToScreen({4, -3}));
  EXPECT_NEAR(shapes.laid().size, std::sqrt(5.0f) + 0.12f, 1e-4f);
  h.PointerMove(h.WorldToScreen({4, 6}));
  h.PointerUp();

  // All + add (+1, +1): the 25 cells of the square are active, at (1, 1) and cyan, their colour
  // still the picture's.
  EXPECT_EQ(CountActive(), 25);
  EXPECT_EQ(Cell(2, 2).GetLS(), jigsaw::LS2(1, 1));
  EXPECT_EQ(Cell(6, 6).TetrisColor(), jigsaw::EColor2Tetris::cyan);
  EXPECT_EQ(Cell(7, 6).GetLS(), jigsaw::LS2(0, 0));
  EXPECT_EQ(Shown(3, 3), BlockManager::Instance->colors(3, 3));
  EXPECT_EQ(Shown(9, 9), BlockManager::Instance->defaultColor);
  EXPECT_EQ(h.Get("Shapes/Fang").transform.localPosition, Float3(999, 999, 0));
  const auto saved = SavedLibrary(h);
  jigsaw::StateRecord r;
  ASSERT_TRUE(jigsaw::ReadState(saved["jigsawOutlineData"][0],
                                TetrisManager::Instance->CatalogueShapes(), r));
  EXPECT_EQ(r.lums[2 * 16 + 2], 1);
  EXPECT_TRUE(r.blockActivate[6 * 16 + 2]);
  EXPECT_GE(saved["jigsawCompleteness"][0].get<int>(), 10);

  // A second time: (2, 2), saturation factor 1.05 and lightness 1.046.
  h.Drag({{4, 2}, {4, 6}});
  const Rgba pic = BlockManager::Instance->colors(3, 3);
  EXPECT_EQ(Shown(3, 3), jigsaw::TintedColour(pic, 2, 2));
}

TEST(JigsawScene, APressOffTheBoardStartsAtTheFirstCellReached) {
  Harness h;
  OpenJigsaw(h);
  JigsawShape& shapes = *h.Get("Shapes").GetComponent<JigsawShape>();
  h.Tap("ShapeLine");
  // Left of the board, where no widget lies: the press is the world's, but on no cell.
  h.PointerDown(h.WorldToScreen({-1.2f, 7.0f}));
  h.PointerMove(h.WorldToScreen({2.0f, 7.0f}));
  EXPECT_EQ(shapes.laid().centre, Float2(999.0f)) << "the drag starts here";
  h.PointerMove(h.WorldToScreen({5.0f, 7.0f}));
  EXPECT_EQ(shapes.laid().centre, Float2(3.5f, 7.0f));
  // Off the board again the shape stays; the release there closes it.
  h.PointerMove(h.WorldToScreen({17.0f, 7.0f}));
  EXPECT_EQ(shapes.laid().centre, Float2(3.5f, 7.0f));
  h.PointerUp();
  EXPECT_EQ(CountActive(), 4);
  for (int x = 2; x <= 5; ++x)
    EXPECT_TRUE(BlockManager::Instance->GetActivate(x, 7)) << x;
  EXPECT_EQ(h.Get("Shapes/Line").transform.localPosition, Float3(999, 999, 0));
}

TEST(JigsawScene, ATapSelectsNothingButScoresAndStores) {
  Harness h;
  jigsaw::StateRecord r = EmptyBoard();
  AddSingle(r, {3, 3});
  OpenJigsaw(h, {jigsaw::WriteState(r), 0});
  h.Step(1.1f);
  EXPECT_EQ(LabelText(h), "0.0%");
  h.Tap("LumPlus");
  h.TapWorld(3, 3);
  EXPECT_EQ(Cell(3, 3).GetLS(), jigsaw::LS2(0, 0));
  EXPECT_EQ(CountActive(), 0);
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 10);
  EXPECT_EQ(LabelText(h), "1.0%");
}

TEST(JigsawScene, ActivationFollowsTheConditions) {
  Harness h;
  OpenJigsaw(h);
  h.Tap("ShapeSquare");
  // All: exactly the selection.
  h.Drag({{2, 2}, {2, 4}});  // 3 x 3 about (2, 3)
  EXPECT_EQ(CountActive(), 9);
  // Either only grows.
  h.Tap("IfHuo");
  h.Drag({{3, 2}, {3, 4}});
  EXPECT_EQ(CountActive(), 12);
  // Both only shrinks.
  h.Tap("IfYu");
  h.Drag({{4, 2}, {4, 4}});
  EXPECT_EQ(CountActive(), 6);  // columns 3 and 4
  EXPECT_TRUE(BlockManager::Instance->GetActivate(3, 3));
  EXPECT_FALSE(BlockManager::Instance->GetActivate(5, 3));
  // Not + either: the cells neither active nor selected.
  h.Tap("IfHuo");
  h.Tap("IfFei");
  h.Drag({{10, 10}, {10, 12}});
  EXPECT_EQ(CountActive(), 256 - 6 - 9);
  EXPECT_FALSE(BlockManager::Instance->GetActivate(3, 3));
  EXPECT_FALSE(BlockManager::Instance->GetActivate(10, 11));
}

TEST(JigsawScene, PanelButtonsShowWhatIsSet) {
  Harness h;
  OpenJigsaw(h);
  JigswaIf& conds = *h.Get("Canvas").GetComponent<JigswaIf>();
  auto face = [&h](const char* name) { return h.Get(name).GetComponent<UI::Image>()->color; };
  EXPECT_EQ(JigswaIf::flags, (jigsaw::Conditions{false, true, false, false, false}));
  EXPECT_EQ(face("IfQuan"), conds.on);
  // Pressing Fei twice returns to the mode that was set.
  h.Tap("IfTong");
  h.Tap("IfFei");
  EXPECT_EQ(JigswaIf::flags, (jigsaw::Conditions{true, false, false, false, true}));
  EXPECT_EQ(face("IfFei"), conds.on);
  h.Tap("IfFei");
  EXPECT_EQ(JigswaIf::flags, (jigsaw::Conditions{false, false, false, false, true}));
  EXPECT_EQ(face("IfFei"), conds.off);
  EXPECT_EQ(face("IfTong"), conds.on);
  EXPECT_EQ(face("IfQuan"), conds.off);

  // The step controls: plus twice is 0 again; plus then minus is -1 with only minus lit.
  AddOrSubButton& lum = *SelectLS::select->lum;
  h.Tap("LumPlus");
  EXPECT_EQ(face("LumPlus"), jigsaw::kStepLit);
  h.Tap("LumPlus");
  EXPECT_EQ(lum.AddOrSubOrZero, 0);
  EXPECT_EQ(face("LumPlus"), jigsaw::kStepDim);
  h.Tap("LumPlus");
  h.Tap("LumMinus");
  EXPECT_EQ(lum.AddOrSubOrZero, -1);
  EXPECT_EQ(face("LumMinus"), jigsaw::kStepLit);
  EXPECT_EQ(face("LumPlus"), jigsaw::kStepDim);

  h.Tap("OpRev");
  EXPECT_EQ(JigsawOperation::op, jigsaw::EOp::rev);
  EXPECT_EQ(face("OpRev"), h.Get("Canvas").GetComponent<JigsawOperation>()->chosen);
  h.Tap("ShapeCircle");
  EXPECT_EQ(JigsawShape::shape, jigsaw::EShape::yuan);
  h.Tap("OpAdd");
  h.Tap("ShapeLine");
}

TEST(JigsawScene, IconsRenewOnASignChange) {
  Harness h;
  jigsaw::StateRecord r = EmptyBoard();
  AddSingle(r, {5, 5});
  SetValues(r, {5, 5}, 2, 3);
  OpenJigsaw(h, {jigsaw::WriteState(r), 0});
  const Sprite* lumIcon = Cell(5, 5).lumSprite->sprite;
  EXPECT_EQ(lumIcon, SelectLS::select->lumAdd);
  EXPECT_EQ(Cell(5, 5).satSprite->sprite, SelectLS::select->satAdd);
  // Saturation 3 to -3 with lightness kept at 2.
  Cell(5, 5).SetLS(2, -3);
  EXPECT_EQ(Cell(5, 5).satSprite->sprite, SelectLS::select->satSub);
  EXPECT_EQ(Cell(5, 5).lumSprite->sprite, lumIcon);
  Cell(5, 5).SetLS(0, -3);
  EXPECT_EQ(Cell(5, 5).lumSprite->sprite, nullptr);
}

TEST(JigsawScene, CompletePiecesTakeTheirClassAndTheScoreFreezesAt100) {
  Harness h;
  // 100 single cells on one colour of a checkerboard (so no two touch); 99 cyan, one grey.
  jigsaw::StateRecord r = EmptyBoard();
  int placed = 0;
  for (int x = 0; x < 16 && placed < 100; ++x)
    for (int y = x % 2; y < 16 && placed < 100; y += 2, ++placed) {
      AddSingle(r, {x, y});
      if (placed > 0) SetValues(r, {x, y}, 1, 1);
    }
  OpenJigsaw(h, {jigsaw::WriteState(r), 500});
  Tetris& grey = *Pieces()[0];
  Tetris& cyan = *Pieces()[1];
  h.TapWorld(15, 15);
  const Float3 before = cyan.transform().localPosition;
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1000);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
  EXPECT_TRUE(h.Get("Finished").activeSelf());
  // The release that finished the board is the entry's first best.
  EXPECT_EQ(SavedLibrary(h)["bests"][0]["jigsawReleases"], 1);
  EXPECT_EQ(ToastText(), "用了 1 次 · 新纪录！");
  EXPECT_EQ(cyan.piece.color, jigsaw::EColor2Tetris::cyan);
  EXPECT_EQ(cyan.sprite->rimColor, TetrisManager::Instance->colors[1]);
  EXPECT_EQ(grey.piece.color, jigsaw::EColor2Tetris::grey);
  // Complete pieces are still; grey ones keep wobbling.
  const Float3 greyBefore = grey.transform().localPosition;
  h.Step(0.5f);
  EXPECT_EQ(cyan.transform().localPosition, before);
  EXPECT_NE(grey.transform().localPosition, greyBefore);
  const Float3 tilt = grey.transform().localEulerAngles;
  EXPECT_TRUE(tilt.x == 0.0f || tilt.y == 0.0f) << "one board axis at a time";
  EXPECT_LE(std::abs(tilt.x) + std::abs(tilt.y), 28.0f);

  // Later releases leave the value, the label and the pieces as they are.
  h.Tap("OpZer");
  h.Tap("ShapeSquare");
  h.Drag({{4, 0}, {4, 8}});
  EXPECT_EQ(Cell(4, 4).GetLS(), jigsaw::LS2(0, 0));
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1000);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
  EXPECT_EQ(cyan.piece.color, jigsaw::EColor2Tetris::cyan);
}

TEST(JigsawScene, StoredClassesReturnWithTheirTints) {
  Harness h;
  jigsaw::StateRecord r = EmptyBoard();
  AddSingle(r, {1, 1}, 4);  // red, as decided when it was stored
  AddSingle(r, {3, 1}, 0);
  OpenJigsaw(h, {jigsaw::WriteState(r), 505});
  EXPECT_EQ(Pieces()[0]->piece.color, jigsaw::EColor2Tetris::red);
  EXPECT_EQ(Pieces()[0]->sprite->rimColor, TetrisManager::Instance->colors[4]);
  EXPECT_EQ(Pieces()[1]->sprite->rimColor, Rgba(Float3(TetrisManager::Instance->colors[0]), 1));
  h.Step(1.1f);
  EXPECT_EQ(LabelText(h), "50.5%");
}

TEST(JigsawScene, BoardsWithoutPiecesAreAlreadySolved) {
  Harness h;
  OpenJigsaw(h, {jigsaw::WriteState(EmptyBoard()), 0});
  ASSERT_TRUE(Pieces().empty());
  h.TapWorld(7, 7);
  // The share of a board without pieces is 1, scored as every share is.
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1010);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
}

TEST(JigsawScene, ACellShowsTheSameColourLiveAndRestored) {
  Harness h;
  OpenJigsaw(h);
  // The operation and the shape are kept from the last visit: choose them.
  h.Tap("OpAdd");
  h.Tap("ShapeSquare");
  h.Tap("LumPlus");
  h.Tap("SatPlus");
  h.Drag({{3, 2}, {3, 4}});
  EXPECT_EQ(Cell(3, 3).GetLS(), jigsaw::LS2(1, 1));
  h.Drag({{3, 2}, {3, 4}});  // (2, 2): a tinted colour
  EXPECT_EQ(Cell(3, 3).GetLS(), jigsaw::LS2(2, 2));
  // All + a shape elsewhere: the first cells become inactive, their values kept.
  h.Drag({{12, 2}, {12, 4}});
  EXPECT_EQ(Cell(3, 3).GetLS(), jigsaw::LS2(2, 2));
  const Rgba neutral = BlockManager::Instance->defaultColor;
  EXPECT_EQ(Shown(3, 3), neutral);
  const Rgba lit = Shown(12, 3);
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
  EXPECT_EQ(Shown(3, 3), neutral);
  EXPECT_EQ(Shown(12, 3), lit);
}

TEST(JigsawScene, APointerAtTheFarEdgeLaysAShapeWithoutIndexingPastTheBoard) {
  Harness h;
  OpenJigsaw(h);
  JigsawShape& shapes = *h.Get("Shapes").GetComponent<JigsawShape>();
  h.Tap("ShapeCircle");
  h.PointerDown(h.WorldToScreen({13, 13}));
  h.PointerMove(h.WorldToScreen({15.5f, 13.0f}));
  // Column 16 is no column of the board, but the shape may still reach toward it.
  EXPECT_EQ(shapes.laid().centre, Float2(14.5f, 13.0f));
  h.PointerUp();
  EXPECT_TRUE(BlockManager::Instance->GetActivate(15, 13));
  EXPECT_TRUE(BlockManager::Instance->GetActivate(13, 13));
  EXPECT_FALSE(BlockManager::Instance->GetActivate(15, 15));
}

TEST(JigsawScene, BadStoredStatesStartAFreshBoard) {
  Harness h;
  jigsaw::StateRecord r = EmptyBoard();
  AddSingle(r, {4, 4});
  AddSingle(r, {4, 4});  // two pieces on one cell
  Log::Clear();
  OpenJigsaw(h, {jigsaw::WriteState(r), 300});
  EXPECT_TRUE(JigsawGameData::Instance->isNew);
  EXPECT_GT(Pieces().size(), 2u);
  bool logged = false;
  for (const auto& line : Log::Lines())
    logged = logged || line.text.rfind("JigsawStateError: piece 1 overlaps another", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST(JigsawScene, AnEntryThatCannotBePlayedGoesBackToTheLibrary) {
  struct Case {
    const char* what;
    std::string key;
    const char* toast;
  };
  const Case cases[] = {
      {"a key that no longer decodes", "这不是密匙", nullptr},
      {"a palette this game lacks", Key(250, "未来的画"), "游戏版本低于对方"},
  };
  for (const Case& c : cases) {
    Harness h;
    EntrySetup e;
    e.key = c.key;
    e.jigsawProgress = 420;
    OpenJigsaw(h, e);
    const std::string before = h.ReadDataFile("KeysData0.json");
    EXPECT_FALSE(h.Get("JigsawGame").GetComponent<JigsawGameMananger>()->playable()) << c.what;
    EXPECT_FALSE(ToastText().empty()) << c.what;
    if (c.toast) {
      EXPECT_EQ(ToastText(), c.toast) << c.what;
    }
    h.TapWorld(5, 5);
    h.Step(1.5f + kTransition);
    EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Library") << c.what;
    EXPECT_EQ(h.ReadDataFile("KeysData0.json"), before) << c.what << ": nothing is stored";
  }
}

TEST(JigsawScene, EachPuzzleKeepsItsOwnProgress) {
  Harness h;
  // A finished colour-class board, then the fill-in puzzle played on the same entry.
  jigsaw::StateRecord r = EmptyBoard();
  AddSingle(r, {2, 2}, 1);
  SetValues(r, {2, 2}, 1, 1);
  OpenJigsaw(h, {jigsaw::WriteState(r), 1010, "{\"Indexs\":[3,1],\"times\":9}", 260});
  h.Step(1.1f);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
  EXPECT_FALSE(JigsawGameData::Instance->isNew);
  h.TapWorld(9, 9);
  const auto saved = SavedLibrary(h);
  EXPECT_EQ(saved["jigsawCompleteness"][0], 1010);
  EXPECT_EQ(saved["completeness"][0], 260);
  EXPECT_EQ(saved["outlineData"][0], "{\"Indexs\":[3,1],\"times\":9}");
  // A reset in the library clears both.
  h.Load("Library");
  h.Tap("JigsawLine0");
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  const auto reset = SavedLibrary(h);
  EXPECT_EQ(reset["jigsawCompleteness"][0], 0);
  EXPECT_EQ(reset["jigsawOutlineData"][0], "");
  EXPECT_EQ(reset["completeness"][0], 0);
}

TEST(JigsawScene, AFailedSaveIsToldToThePlayer) {
  Harness h;
  OpenJigsaw(h);
  Storage::faults.diskFull = true;
  h.TapWorld(4, 4);
  Storage::faults = {};
  EXPECT_EQ(ToastText(), "存档失败：这一步没有保存下来");
}

TEST(JigsawScene, BackButtonAndBackKeyLeadToTheLibrary) {
  for (bool key : {false, true}) {
    Harness h;
    OpenJigsaw(h);
    if (key)
      h.Key(KeyCode::Escape);
    else
      h.Tap("BackButton");
    h.Step(kTransition);
    EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Library") << key;
  }
}
