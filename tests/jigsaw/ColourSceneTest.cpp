// The colour-class puzzle played through its screen: a finger dragging shapes across the board,
// the panel's buttons, the pieces and the score, and the board stored and restored.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/LibraryStore.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "jigsaw/ColourRules.h"
#include "scenes/LoadScene.h"
#include "tests/jigsaw/ColourTestSupport.h"

using namespace colourtest;

namespace {

int CountActive() {
  int n = 0;
  for (bool on : Board().active)
    n += on;
  return n;
}

}  // namespace

TEST(ColourScene, ANewBoardIsStoredAtOnceAndComesBackAsItWas) {
  Harness h;
  OpenPuzzle(h);
  const size_t pieces = Pieces().size();
  EXPECT_GT(pieces, 20u);
  EXPECT_LE(pieces, 239u);
  const auto saved = SavedLibrary(h);
  const std::string stored = saved["jigsawOutlineData"][0];
  ASSERT_FALSE(stored.empty());
  EXPECT_EQ(saved["outlineData"][0], "") << "the shared slot is the fill-in puzzle's";
  colour::BoardRecord first;
  ASSERT_TRUE(colour::ReadBoard(stored, Catalogue(), first));
  EXPECT_TRUE(first.isNew);
  EXPECT_EQ(first.shapes.size(), pieces);

  // Leaving at once and coming back shows the same pieces in the same places.
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
  ASSERT_EQ(Pieces().size(), pieces);
  for (size_t k = 0; k < pieces; ++k) {
    EXPECT_EQ(Board().pieces[k].position, first.anchors[k]);
    EXPECT_EQ(Board().pieces[k].index, first.shapes[k]);
    EXPECT_EQ(Pieces()[k]->gameObject().name, "Tetris" + std::to_string(k));
  }
  colour::BoardRecord again;
  ASSERT_TRUE(colour::ReadBoard(SavedLibrary(h)["jigsawOutlineData"][0], Catalogue(), again));
  EXPECT_FALSE(again.isNew);
  again.isNew = true;
  EXPECT_EQ(again, first);
}

TEST(ColourScene, DraggingLaysTheShapeAndTheReleaseAppliesIt) {
  Harness h;
  OpenPuzzle(h);
  SelectionShapes& shapes = *h.Get("Shapes").GetComponent<SelectionShapes>();
  // The operation and the shape are kept from the last visit: choose them.
  h.Tap("OpAdd");
  h.Tap("ShapeSquare");
  h.Tap("LumPlus");
  h.Tap("SatPlus");
  EXPECT_EQ(Puzzle().steps(), colour::CellValues(1, 1));
  const SpriteRenderer& look = *h.Get("Shapes/Fang/Look").GetComponent<SpriteRenderer>();

  h.PointerDown(h.WorldToScreen({4, 2}));
  EXPECT_EQ(shapes.laid().centre, Float2(999.0f)) << "nothing shows on the start cell";
  h.PointerMove(h.WorldToScreen({4, 6}));
  EXPECT_NEAR(shapes.laid().size, 4.12f, 1e-4f);
  EXPECT_EQ(look.sprite, shapes.big[2]);
  EXPECT_EQ(h.Get("Shapes/Fang").transform.localPosition, Float3(4, 4, 0));
  h.PointerMove(h.WorldToScreen({5, 4}));
  EXPECT_NEAR(shapes.laid().size, std::sqrt(5.0f) + 0.12f, 1e-4f);
  EXPECT_EQ(look.sprite, shapes.small[2]);
  // Off the board the shape stays where it was.
  h.PointerMove(h.WorldToScreen({4, -3}));
  EXPECT_NEAR(shapes.laid().size, std::sqrt(5.0f) + 0.12f, 1e-4f);
  h.PointerMove(h.WorldToScreen({4, 6}));
  h.PointerUp();

  // All + add (+1, +1): the 25 cells of the square are active, at (1, 1) and cyan, their colour
  // still the picture's.
  EXPECT_EQ(CountActive(), 25);
  EXPECT_EQ(Values(2, 2), colour::CellValues(1, 1));
  EXPECT_EQ(ClassAt(6, 6), colour::ColourClass::cyan);
  EXPECT_EQ(Values(7, 6), colour::CellValues(0, 0));
  EXPECT_EQ(Shown(3, 3), Puzzle().picture->picture()(3, 3));
  EXPECT_EQ(Shown(9, 9), Puzzle().picture->neutral);
  EXPECT_EQ(h.Get("Shapes/Fang").transform.localPosition, Float3(999, 999, 0));
  const auto saved = SavedLibrary(h);
  colour::BoardRecord r;
  ASSERT_TRUE(colour::ReadBoard(saved["jigsawOutlineData"][0], Catalogue(), r));
  EXPECT_EQ(r.lightness[2 * 16 + 2], 1);
  EXPECT_TRUE(r.active[6 * 16 + 2]);
  EXPECT_GE(saved["jigsawCompleteness"][0].get<int>(), 10);

  // A second time: (2, 2), saturation factor 1.05 and lightness 1.046.
  h.Drag({{4, 2}, {4, 6}});
  const Rgba pic = Puzzle().picture->picture()(3, 3);
  EXPECT_EQ(Shown(3, 3), colour::TintedColour(pic, 2, 2));
}

TEST(ColourScene, APressOffTheBoardStartsAtTheFirstCellReached) {
  Harness h;
  OpenPuzzle(h);
  SelectionShapes& shapes = *h.Get("Shapes").GetComponent<SelectionShapes>();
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
    EXPECT_TRUE(Lit(x, 7)) << x;
  EXPECT_EQ(h.Get("Shapes/Line").transform.localPosition, Float3(999, 999, 0));
}

TEST(ColourScene, ATapSelectsNothingButScoresAndStores) {
  Harness h;
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {3, 3});
  OpenPuzzle(h, {colour::WriteBoard(r), 0});
  h.Step(1.1f);
  EXPECT_EQ(LabelText(h), "0.0%");
  h.Tap("LumPlus");
  h.TapWorld(3, 3);
  EXPECT_EQ(Values(3, 3), colour::CellValues(0, 0));
  EXPECT_EQ(CountActive(), 0);
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 10);
  EXPECT_EQ(LabelText(h), "0.0%") << "a release that completes nothing shows no progress";
}

// A release writes the entry's colour-class board file and the changes file, nothing else: the
// record, the fill-in board and the other files stay as they are.
TEST(ColourScene, AReleaseWritesOnlyItsBoardAndTheChanges) {
  Harness h;
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {3, 3});
  OpenPuzzle(h, {colour::WriteBoard(r), 0});
  const int id = DataManager::Instance->data->entries[0].stateId;
  ASSERT_GT(id, 0);
  std::vector<std::string> written;
  Storage::observer = [&](const Storage::WriteEvent& e) {
    if (!e.done) written.push_back(std::filesystem::path(e.path).filename().string());
  };
  h.Tap("LumPlus");
  h.TapWorld(3, 3);
  Storage::observer = nullptr;
  EXPECT_EQ(written,
            (std::vector<std::string>{library_store::StateFileName(id, PuzzleKind::ColourClass),
                                      library_store::kChangesName}));
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 10);
}

TEST(ColourScene, ActivationFollowsTheConditions) {
  Harness h;
  OpenPuzzle(h);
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
  EXPECT_TRUE(Lit(3, 3));
  EXPECT_FALSE(Lit(5, 3));
  // Not + either: the cells neither active nor selected.
  h.Tap("IfHuo");
  h.Tap("IfFei");
  h.Drag({{10, 10}, {10, 12}});
  EXPECT_EQ(CountActive(), 256 - 6 - 9);
  EXPECT_FALSE(Lit(3, 3));
  EXPECT_FALSE(Lit(10, 11));
}

TEST(ColourScene, PanelButtonsShowWhatIsSet) {
  Harness h;
  OpenPuzzle(h);
  ConditionPanel& conds = *h.Get("Canvas").GetComponent<ConditionPanel>();
  auto face = [&h](const char* name) { return h.Get(name).GetComponent<UI::Image>()->color; };
  EXPECT_EQ(conds.conditions(), (colour::Conditions{false, true, false, false, false}));
  EXPECT_EQ(face("IfQuan"), conds.on);
  // Pressing negate twice returns to the mode that was set.
  h.Tap("IfTong");
  h.Tap("IfFei");
  EXPECT_EQ(conds.conditions(), (colour::Conditions{true, false, false, false, true}));
  EXPECT_EQ(face("IfFei"), conds.on);
  h.Tap("IfFei");
  EXPECT_EQ(conds.conditions(), (colour::Conditions{false, false, false, false, true}));
  EXPECT_EQ(face("IfFei"), conds.off);
  EXPECT_EQ(face("IfTong"), conds.on);
  EXPECT_EQ(face("IfQuan"), conds.off);
  // From 全, the panel's start, a second press of 非 turns it off again and 全 is back.
  h.Tap("IfQuan");
  h.Tap("IfFei");
  h.Tap("IfFei");
  EXPECT_EQ(conds.conditions(), (colour::Conditions{false, true, false, false, false}));
  EXPECT_EQ(face("IfFei"), conds.off);
  EXPECT_EQ(face("IfQuan"), conds.on);

  // The step controls: plus twice is 0 again; plus then minus is -1 with only minus lit.
  const StepControl& lum = *Puzzle().lightnessStep;
  h.Tap("LumPlus");
  EXPECT_EQ(face("LumPlus"), colour::kStepLit);
  h.Tap("LumPlus");
  EXPECT_EQ(lum.step(), 0);
  EXPECT_EQ(face("LumPlus"), colour::kStepDim);
  h.Tap("LumPlus");
  h.Tap("LumMinus");
  EXPECT_EQ(lum.step(), -1);
  EXPECT_EQ(face("LumMinus"), colour::kStepLit);
  EXPECT_EQ(face("LumPlus"), colour::kStepDim);

  h.Tap("OpRev");
  EXPECT_EQ(h.Get("Canvas").GetComponent<OperationPanel>()->current(), colour::Operation::reverse);
  EXPECT_EQ(face("OpRev"), h.Get("Canvas").GetComponent<OperationPanel>()->chosen);
  h.Tap("ShapeCircle");
  EXPECT_EQ(h.Get("Shapes").GetComponent<SelectionShapes>()->current(), colour::ShapeKind::circle);
  h.Tap("OpAdd");
  h.Tap("ShapeLine");
}

TEST(ColourScene, IconsRenewOnASignChange) {
  Harness h;
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {5, 5});
  SetValues(r, {5, 5}, 2, 3);
  OpenPuzzle(h, {colour::WriteBoard(r), 0});
  const SignIcons& icons = Puzzle().signs->icons;
  const Sprite* lumIcon = Signs(5, 5).lightnessIcon->sprite;
  EXPECT_EQ(lumIcon, icons.lightnessPlus);
  EXPECT_EQ(Signs(5, 5).saturationIcon->sprite, icons.saturationPlus);
  // Saturation 3 to -3 with lightness kept at 2.
  Signs(5, 5).Show({2, 3}, {2, -3}, icons);
  EXPECT_EQ(Signs(5, 5).saturationIcon->sprite, icons.saturationMinus);
  EXPECT_EQ(Signs(5, 5).lightnessIcon->sprite, lumIcon);
  Signs(5, 5).Show({2, -3}, {0, -3}, icons);
  EXPECT_EQ(Signs(5, 5).lightnessIcon->sprite, nullptr);
}

TEST(ColourScene, CompletePiecesTakeTheirClassAndTheScoreFreezesAt100) {
  Harness h;
  // 100 single cells on one colour of a checkerboard (so no two touch); 99 cyan, one grey.
  colour::BoardRecord r = EmptyBoard();
  int placed = 0;
  for (int x = 0; x < 16 && placed < 100; ++x)
    for (int y = x % 2; y < 16 && placed < 100; y += 2, ++placed) {
      AddSingle(r, {x, y});
      if (placed > 0) SetValues(r, {x, y}, 1, 1);
    }
  OpenPuzzle(h, {colour::WriteBoard(r), 500});
  PieceView& grey = *Pieces()[0];
  PieceView& cyan = *Pieces()[1];
  h.TapWorld(15, 15);
  const Float3 before = cyan.transform().localPosition;
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1000);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
  EXPECT_TRUE(h.Get("Finished").activeSelf());
  // The finished label says 完成度 itself: the caption over it is gone, not read twice.
  EXPECT_FALSE(Puzzle().progressCaption->gameObject().activeSelf());
  // The release that finished the board is the entry's first best.
  EXPECT_EQ(SavedLibrary(h)["bests"][0]["jigsawReleases"], 1);
  EXPECT_EQ(ToastText(), "用了 1 次 · 新纪录！");
  EXPECT_EQ(Board().pieces[1].color, colour::ColourClass::cyan);
  EXPECT_EQ(cyan.sprite->rimColor, Puzzle().pieces->tints[1]);
  EXPECT_EQ(Board().pieces[0].color, colour::ColourClass::grey);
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
  EXPECT_EQ(Values(4, 4), colour::CellValues(0, 0));
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1000);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
  EXPECT_EQ(Board().pieces[1].color, colour::ColourClass::cyan);
}

TEST(ColourScene, StoredClassesReturnWithTheirTints) {
  Harness h;
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {1, 1}, 4);  // red, as decided when it was stored
  AddSingle(r, {3, 1}, 0);
  OpenPuzzle(h, {colour::WriteBoard(r), 505});
  EXPECT_EQ(Board().pieces[0].color, colour::ColourClass::red);
  EXPECT_EQ(Pieces()[0]->sprite->rimColor, Puzzle().pieces->tints[4]);
  EXPECT_EQ(Pieces()[1]->sprite->rimColor, Rgba(Float3(Puzzle().pieces->tints[0]), 1));
  h.Step(1.1f);
  EXPECT_EQ(LabelText(h), "50.0%") << "the share of complete pieces, one of two";
  EXPECT_TRUE(Puzzle().progressCaption->gameObject().activeSelf());
}

TEST(ColourScene, BoardsWithoutPiecesAreAlreadySolved) {
  Harness h;
  OpenPuzzle(h, {colour::WriteBoard(EmptyBoard()), 0});
  ASSERT_TRUE(Pieces().empty());
  h.TapWorld(7, 7);
  // The share of a board without pieces is 1, scored as every share is.
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1010);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
}

TEST(ColourScene, ACellShowsTheSameColourLiveAndRestored) {
  Harness h;
  OpenPuzzle(h);
  // The operation and the shape are kept from the last visit: choose them.
  h.Tap("OpAdd");
  h.Tap("ShapeSquare");
  h.Tap("LumPlus");
  h.Tap("SatPlus");
  h.Drag({{3, 2}, {3, 4}});
  EXPECT_EQ(Values(3, 3), colour::CellValues(1, 1));
  h.Drag({{3, 2}, {3, 4}});  // (2, 2): a tinted colour
  EXPECT_EQ(Values(3, 3), colour::CellValues(2, 2));
  // All + a shape elsewhere: the first cells become inactive, their values kept.
  h.Drag({{12, 2}, {12, 4}});
  EXPECT_EQ(Values(3, 3), colour::CellValues(2, 2));
  const Rgba neutral = Puzzle().picture->neutral;
  EXPECT_EQ(Shown(3, 3), neutral);
  const Rgba lit = Shown(12, 3);
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
  EXPECT_EQ(Shown(3, 3), neutral);
  EXPECT_EQ(Shown(12, 3), lit);
}

TEST(ColourScene, APointerAtTheFarEdgeLaysAShapeWithoutIndexingPastTheBoard) {
  Harness h;
  OpenPuzzle(h);
  SelectionShapes& shapes = *h.Get("Shapes").GetComponent<SelectionShapes>();
  h.Tap("ShapeCircle");
  h.PointerDown(h.WorldToScreen({13, 13}));
  h.PointerMove(h.WorldToScreen({15.5f, 13.0f}));
  // Column 16 is no column of the board, but the shape may still reach toward it.
  EXPECT_EQ(shapes.laid().centre, Float2(14.5f, 13.0f));
  h.PointerUp();
  EXPECT_TRUE(Lit(15, 13));
  EXPECT_TRUE(Lit(13, 13));
  EXPECT_FALSE(Lit(15, 15));
}

TEST(ColourScene, BadStoredStatesStartAFreshBoard) {
  Harness h;
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {4, 4});
  AddSingle(r, {4, 4});  // two pieces on one cell
  Log::Clear();
  OpenPuzzle(h, {colour::WriteBoard(r), 300});
  EXPECT_TRUE(Board().fresh);
  EXPECT_GT(Pieces().size(), 2u);
  bool logged = false;
  for (const auto& line : Log::Lines())
    logged = logged || line.text.rfind("JigsawStateError: piece 1 overlaps another", 0) == 0;
  EXPECT_TRUE(logged);
}

TEST(ColourScene, AnEntryThatCannotBePlayedGoesBackToTheLibrary) {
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
    e.colourProgress = 420;
    OpenPuzzle(h, e);
    const auto before = saved::LibraryFiles(h.dataDir());
    EXPECT_FALSE(h.Get("ColourPuzzle").GetComponent<ColourPuzzle>()->playable()) << c.what;
    EXPECT_FALSE(ToastText().empty()) << c.what;
    if (c.toast) {
      EXPECT_EQ(ToastText(), c.toast) << c.what;
    }
    h.TapWorld(5, 5);
    h.Step(1.5f + kTransition);
    EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Library") << c.what;
    EXPECT_EQ(saved::LibraryFiles(h.dataDir()), before) << c.what << ": nothing is stored";
  }
}

TEST(ColourScene, EachPuzzleKeepsItsOwnProgress) {
  Harness h;
  // A finished colour-class board, then the fill-in puzzle played on the same entry.
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {2, 2}, 1);
  SetValues(r, {2, 2}, 1, 1);
  OpenPuzzle(h, {colour::WriteBoard(r), 1010, "{\"Indexs\":[3,1],\"times\":9}", 260});
  h.Step(1.1f);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
  EXPECT_FALSE(Board().fresh);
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

TEST(ColourScene, AFailedSaveIsToldToThePlayer) {
  Harness h;
  OpenPuzzle(h);
  Storage::faults.diskFull = true;
  h.TapWorld(4, 4);
  Storage::faults = {};
  EXPECT_EQ(ToastText(), "存档失败：这一步没有保存下来");

  // A stroke that cannot be saved leaves the board as the file has it: the screen shows what
  // the next visit finds, and the releases toward the best do not count it.
  h.Tap("OpAdd");
  h.Tap("ShapeSquare");
  h.Tap("LumPlus");
  const colour::Game before = Board();
  const Rgba shown = Shown(4, 4);
  Storage::faults.diskFull = true;
  h.Drag({{4, 2}, {4, 6}});
  Storage::faults = {};
  EXPECT_EQ(ToastText(), "存档失败：这一步没有保存下来");
  EXPECT_TRUE(Board() == before);
  EXPECT_EQ(Values(4, 4), colour::CellValues(0, 0));
  EXPECT_EQ(Shown(4, 4), shown);
  // The same stroke saved: it counts as the first release since the board was laid out.
  h.Drag({{4, 2}, {4, 6}});
  EXPECT_EQ(Values(4, 4), colour::CellValues(1, 0));
  EXPECT_EQ(SavedLibrary(h)["bests"][0]["jigsawCount"], 1);
}

TEST(ColourScene, BackButtonAndBackKeyLeadToTheLibrary) {
  for (bool key : {false, true}) {
    Harness h;
    OpenPuzzle(h);
    if (key)
      h.Key(KeyCode::Escape);
    else
      h.Tap("BackButton");
    h.Step(kTransition);
    EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Library") << key;
  }
}

// The toast stands below the control panel, clear of its edge, on phones from 9:21 to 3:4 and
// in a landscape window, with a long message as well as the first visit's hint.
TEST(ColourScene, TheToastStaysClearOfThePanelOnEveryShape) {
  for (Int2 screen : {Int2(1080, 1920), Int2(1080, 2520), Int2(1080, 1440), Int2(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
    Harness h(1, screen);
    OpenPuzzle(h);
    for (const char* message : {"在画板上拖动手指，圈出一片格子", "用了 120 次 · 最少 14 次"}) {
      h.Get("ToastText").GetComponent<ShowTip>()->Show(message);
      h.Step(0.3f);
      const UI::Rect toast = h.Get("ToastBack").GetComponent<UI::RectTransform>()->ScreenRect();
      const UI::Rect panel = h.Get("Panel").GetComponent<UI::RectTransform>()->ScreenRect();
      ASSERT_GT(toast.width, 300.0f) << message;
      EXPECT_GE(toast.y, -0.5f) << message;
      EXPECT_LE(toast.yMax(), screen.y + 0.5f) << message;
      const UI::Rect both = toast.Intersect(panel);
      EXPECT_FALSE(both.width > 0.5f && both.height > 0.5f)
          << message << ": " << both.height << " px of the toast over the panel";
    }
  }
}

// 撤回 takes back the releases of this visit, latest first, and stores each step back; the
// releases toward the entry's best still count every one. A finish is never taken back.
TEST(ColourScene, UndoTakesBackEachReleaseOfThisVisit) {
  Harness h;
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {4, 4});  // inside the strokes below
  AddSingle(r, {4, 6});  // outside them, grey: the board stays unfinished
  OpenPuzzle(h, {colour::WriteBoard(r), 0});
  const UI::Button& undo = *h.Get("UndoButton").GetComponent<UI::Button>();
  EXPECT_FALSE(undo.interactable) << "nothing to take back yet";
  h.Tap("OpAdd");
  h.Tap("ShapeSquare");
  h.Tap("LumPlus");
  h.Tap("SatPlus");
  for (int i = 0; i < 3; ++i)
    h.Drag({{4, 3}, {4, 5}});
  ASSERT_EQ(Values(4, 4), colour::CellValues(3, 3));
  EXPECT_TRUE(undo.interactable);

  struct Step {
    colour::CellValues values;
    bool lit;
  };
  for (const Step& s : {Step{{2, 2}, true}, Step{{1, 1}, true}, Step{{0, 0}, false}}) {
    h.Tap("UndoButton");
    EXPECT_EQ(Values(4, 4), s.values);
    EXPECT_EQ(Lit(4, 4), s.lit);
    const auto saved = SavedLibrary(h);
    colour::BoardRecord stored;
    ASSERT_TRUE(colour::ReadBoard(saved["jigsawOutlineData"][0], Catalogue(), stored));
    EXPECT_EQ(stored.lightness[4 * 16 + 4], s.values.lightness) << "each step back is stored";
    EXPECT_EQ(saved["bests"][0]["jigsawCount"], 3) << "every release still counts";
  }
  EXPECT_FALSE(undo.interactable);
  h.Tap("UndoButton");
  EXPECT_EQ(Values(4, 4), colour::CellValues(0, 0));
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 0) << "as before the first release";

  // A new visit starts with nothing to take back.
  h.Drag({{4, 3}, {4, 5}});
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
  EXPECT_FALSE(h.Get("UndoButton").GetComponent<UI::Button>()->interactable);
  EXPECT_EQ(Values(4, 4), colour::CellValues(1, 1));

  // The release that finishes the board is taken back in its cells only: the board stays at
  // 100 % and its pieces keep their classes.
  h.Tap("LumPlus");
  h.Tap("SatPlus");
  h.Drag({{4, 6}, {4, 7}});
  ASSERT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1010);
  h.Tap("UndoButton");
  EXPECT_EQ(Values(4, 6), colour::CellValues(0, 0));
  EXPECT_EQ(SavedLibrary(h)["jigsawCompleteness"][0], 1010);
  EXPECT_EQ(LabelText(h), "100%完成度达成");
  EXPECT_EQ(Board().pieces[1].color, colour::ColourClass::cyan);
  EXPECT_EQ(SavedLibrary(h)["bests"][0]["jigsawReleases"], 5);
}
