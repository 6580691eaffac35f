// The colour-class screen teaching itself and ending in a reward: the guided start of a first
// visit, played on the real controls, the pill's share of complete pieces, and the finish (the
// picture revealed clean, then the card with its figures and 再来一局).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/JsonSerialization.h"
#include "core/Records.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "jigsaw/ColourRules.h"
#include "jigsaw/ColourTeaching.h"
#include "jigsaw/FaultMarks.h"
#include "scenes/FinishCard.h"
#include "scenes/Guide.h"
#include "scenes/Theme.h"
#include "tests/jigsaw/ColourTestSupport.h"

using namespace colourtest;

namespace {

GameObject* Shown(const char* name) {
  return SceneManager::Get().Find(name);
}

Guide& RunningGuide(Harness& h) {
  return *h.Get("Guide").GetComponent<Guide>();
}

std::string TextOf(Harness& h, const char* name) {
  return h.Get(name).GetComponent<UI::Text>()->text;
}

// A board of two single cells apart from each other, nothing lit: a stroke of + over the first
// with both steps at +1 and 全 makes it cyan and the board half done.
colour::BoardRecord TwoSingles() {
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {3, 3});
  AddSingle(r, {12, 12});
  return r;
}

void ChooseAPlusStroke(Harness& h) {
  h.Tap("LumPlus");
  h.Tap("SatPlus");
  h.Tap("ShapeSquare");
  h.Tap("OpAdd");
}

}  // namespace

TEST(ColourTeaching, TheGuideShowsOnTheFirstVisitOnlyAndIgnoringItPlaysAsUsual) {
  Harness h;
  OpenPuzzle(h, {colour::WriteBoard(TwoSingles()), 0});
  ASSERT_NE(Shown("Guide"), nullptr);
  EXPECT_EQ(RunningGuide(h).step(), 0);

  // Played past the guide: the controls and the board answer as ever, and the guide stays on
  // its first step, which asks only for a look.
  ChooseAPlusStroke(h);
  h.Drag({{2, 2}, {4, 4}});
  EXPECT_EQ(Values(3, 3), colour::CellValues(1, 1));
  EXPECT_EQ(Board().releases, 1);
  EXPECT_EQ(RunningGuide(h).step(), 0);

  h.Tap("GuideSkip");
  EXPECT_EQ(Shown("Guide"), nullptr);
  EXPECT_TRUE(GuideSeen(SettingsRecord::BuiltIn(), colourscene::kGuideName));
  // The next visit, also after the settings are read back from the file, starts without it.
  for (bool fromFile : {false, true}) {
    if (fromFile) {
      SettingsRecord::BuiltIn().ResetToBuiltIn();
      JsonSerialization::Deserialize(SettingsRecord::BuiltIn());
    }
    h.Load("Library");
    DataManager::Instance->dataIndex = 0;
    h.Load("Jigsaw");
    EXPECT_EQ(Shown("Guide"), nullptr) << fromFile;
  }
}

TEST(ColourTeaching, EachStepOfTheGuideIsAnsweredOnTheRealControls) {
  Harness h;
  OpenPuzzle(h, {colour::WriteBoard(TwoSingles()), 0});
  Guide& guide = RunningGuide(h);
  struct Deed {
    const char* button;  // pressed, or none for the stroke on the board
    int stepAfter;
  };
  // 继续 on the first look; then a step control, a shape, an operation, a condition.
  const Deed deeds[] = {{"GuideNext", 1},   {"ShapeSquare", 1}, {"LumPlus", 2}, {"OpAdd", 2},
                        {"ShapeSquare", 3}, {"OpAdd", 4},       {"IfQuan", 5}};
  for (const Deed& d : deeds) {
    SCOPED_TRACE(d.button);
    h.Tap(d.button);
    EXPECT_EQ(guide.step(), d.stepAfter);
  }
  EXPECT_EQ(Shown("GuideNext"), nullptr) << "the last step waits for a stroke";
  EXPECT_FALSE(GuideSeen(SettingsRecord::BuiltIn(), colourscene::kGuideName));
  h.Tap("IfQuan");
  h.Drag({{2, 2}, {4, 4}});
  EXPECT_EQ(Shown("Guide"), nullptr);
  EXPECT_TRUE(GuideSeen(SettingsRecord::BuiltIn(), colourscene::kGuideName));
}

TEST(ColourTeaching, TheStepsShowAsNumbers) {
  Harness h;
  OpenPuzzle(h);
  EXPECT_EQ(TextOf(h, "LumValue"), "0");
  h.Tap("LumPlus");
  h.Tap("SatMinus");
  EXPECT_EQ(TextOf(h, "LumValue"), "+1");
  EXPECT_EQ(TextOf(h, "SatValue"), "−1");
  h.Tap("LumPlus");
  EXPECT_EQ(TextOf(h, "LumValue"), "0");
}

TEST(ColourTeaching, ThePillShowsTheShareOfCompletePieces) {
  struct Case {
    int complete, pieces;
    bool finished;
    const char* text;
  };
  const Case cases[] = {
      {0, 5, false, "0.0%"},
      {1, 3, false, "33.3%"},
      {4, 5, false, "80.0%"},
      {199, 200, false, "99.5%"},
      {99, 100, true, "100%完成度达成"},
      {0, 0, false, "100%完成度达成"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(colour::ShareText(c.complete, c.pieces, c.finished), c.text)
        << c.complete << " of " << c.pieces;

  // On the screen: nothing complete reads 0.0% before and after a stroke that completes
  // nothing, and one of the two pieces complete reads 50.0%.
  Harness h;
  OpenPuzzle(h, {colour::WriteBoard(TwoSingles()), 0});
  h.Step(1.1f);
  EXPECT_EQ(LabelText(h), "0.0%");
  h.Tap("LumPlus");
  h.Tap("ShapeSquare");
  h.Tap("OpAdd");
  h.Drag({{2, 2}, {4, 4}});
  EXPECT_EQ(ClassAt(3, 3), colour::ColourClass::grey);
  EXPECT_EQ(LabelText(h), "0.0%");
  h.Tap("SatPlus");
  h.Tap("LumPlus");
  h.Drag({{2, 2}, {4, 4}});
  EXPECT_EQ(ClassAt(3, 3), colour::ColourClass::cyan);
  EXPECT_EQ(LabelText(h), "50.0%");
}

TEST(ColourTeaching, TheFinishRevealsThePictureThenTheCardAndAgainDealsAFreshBoard) {
  Harness h;
  // One single cell: the stroke that makes it cyan finishes the board.
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {3, 3});
  SetValues(r, {9, 9}, 1, -1);  // a cell far off, tinted white and showing its signs
  r.active[9 * 16 + 9] = true;
  OpenPuzzle(h, {colour::WriteBoard(r), 0});
  h.Tap("GuideSkip");
  ChooseAPlusStroke(h);
  h.Drag({{2, 2}, {4, 4}});
  ASSERT_TRUE(Board().finished());

  // Every cell, lit or not, shows the picture's own colour, without signs.
  const Grid2<Rgba>& picture = Puzzle().picture->picture();
  for (int x = 0; x < 16; ++x)
    for (int y = 0; y < 16; ++y) {
      ASSERT_EQ(Shown(x, y), picture(x, y)) << x << "," << y;
      ASSERT_EQ(Signs(x, y).lightnessIcon->sprite, nullptr) << x << "," << y;
    }
  EXPECT_EQ(Shown("FinishCard"), nullptr) << "the picture shows alone first";
  h.Step(ColourPuzzle::kRevealSeconds + 0.2f);
  EXPECT_EQ(Pieces()[0]->sprite->rimColor.a, 0.0f) << "the frames have faded back";
  ASSERT_NE(Shown("FinishCard"), nullptr);
  EXPECT_EQ(TextOf(h, "FinishName"), "晚霞");
  EXPECT_EQ(TextOf(h, "RunFigure"), "1");
  EXPECT_EQ(TextOf(h, "BestFigure"), "1");
  EXPECT_NE(Shown("NewBest"), nullptr);

  // 再来一局: a fresh board of this puzzle for this entry, its best kept.
  const std::string before = SavedLibrary(h)["jigsawOutlineData"][0];
  h.Tap("AgainButton");
  h.Step(2.0f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Jigsaw");
  const auto saved = SavedLibrary(h);
  EXPECT_NE(saved["jigsawOutlineData"][0], before);
  colour::BoardRecord fresh;
  ASSERT_TRUE(colour::ReadBoard(saved["jigsawOutlineData"][0], Catalogue(), fresh));
  EXPECT_GT(fresh.shapes.size(), 20u);
  EXPECT_EQ(saved["jigsawCompleteness"][0], 0);
  EXPECT_EQ(saved["bests"][0]["jigsawReleases"], 1);
  EXPECT_EQ(saved["bests"][0]["jigsawCount"], 0);
  EXPECT_EQ(Board().releases, 0);
  EXPECT_FALSE(Board().finished());
  EXPECT_EQ(Board().pieces.size(), fresh.shapes.size());
  EXPECT_EQ(Shown("FinishCard"), nullptr);
  EXPECT_EQ(Puzzle().undoable(), 0);
}

TEST(ColourTeaching, TheFinishCardLeadsBackToTheLibrary) {
  Harness h;
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {3, 3});
  OpenPuzzle(h, {colour::WriteBoard(r), 0});
  h.Tap("GuideSkip");
  ChooseAPlusStroke(h);
  h.Drag({{2, 2}, {4, 4}});
  h.Step(ColourPuzzle::kRevealSeconds + 0.2f);
  h.Tap("LibraryButton");
  h.Step(2.0f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Library");
  EXPECT_GE(SavedLibrary(h)["jigsawCompleteness"][0], 1000) << "the finished board is kept";
}

TEST(ColourTeaching, APieceTellsWhichCellsAndNeighboursKeepItIncomplete) {
  using colour::ColourClass;
  // A piece of three cells in a row at (5..7, 5), and a neighbour piece at (8, 5).
  struct Case {
    const char* what;
    std::array<ColourClass, 3> own;
    ColourClass neighbour;
    ColourClass aim;
    std::vector<Int2> wrong, clashing;
  };
  const ColourClass g = ColourClass::grey, c = ColourClass::cyan, r = ColourClass::red;
  const Case cases[] = {
      {"all grey", {g, g, g}, g, g, {{5, 5}, {6, 5}, {7, 5}}, {}},
      {"two cyan, one red", {c, r, c}, g, c, {{6, 5}}, {}},
      {"a tie goes to the first", {r, c, g}, g, r, {{6, 5}, {7, 5}}, {}},
      {"one class, a neighbour shares it", {c, c, c}, c, c, {}, {{8, 5}}},
      {"complete", {c, c, c}, r, c, {}, {}},
  };
  const std::vector<Int2> row = {{0, 0}, {1, 0}, {2, 0}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    colour::Game game;
    game.AddPiece({5, 5}, 0, row, g);
    game.AddPiece({8, 5}, 0, {{0, 0}}, g);
    std::array<ColourClass, colour::kCells> classes{};
    for (int i = 0; i < 3; ++i)
      classes[colour::CellIndex(5 + i, 5)] = k.own[i];
    classes[colour::CellIndex(8, 5)] = k.neighbour;
    classes[colour::CellIndex(5, 6)] = k.aim;  // a bare cell beside it never counts
    const colour::PieceFaults f = colour::FaultsOf(game.pieces[0], game.owner, classes);
    EXPECT_EQ(f.aim, k.aim);
    EXPECT_EQ(f.wrongCells, k.wrong);
    EXPECT_EQ(f.clashingNeighbours, k.clashing);
  }
}

TEST(ColourTeaching, ATapOnThePillMarksWhyPiecesAreIncompleteAndTheMarksFollowTheBoard) {
  Harness h;
  // Two single cells side by side, both cyan: each shares its class with the other.
  colour::BoardRecord r = EmptyBoard();
  AddSingle(r, {3, 3});
  AddSingle(r, {4, 3});
  AddSingle(r, {10, 10});
  SetValues(r, {3, 3}, 1, 1);
  SetValues(r, {4, 3}, 1, 1);
  OpenPuzzle(h, {colour::WriteBoard(r), 0});
  h.Tap("GuideSkip");
  FaultMarks& marks = *h.Get("FaultMarks").GetComponent<FaultMarks>();
  EXPECT_FALSE(marks.shown());
  h.Tap("CompletenessPill");
  ASSERT_TRUE(marks.shown());
  EXPECT_EQ(marks.ringCount(), 1) << "the grey single at (10, 10)";
  EXPECT_EQ(marks.dotCount(), 2) << "each cyan single beside the other";
  EXPECT_TRUE(marks.dots[colour::CellIndex(3, 3)]->gameObject().activeSelf());
  EXPECT_TRUE(marks.rings[colour::CellIndex(10, 10)]->gameObject().activeSelf());
  EXPECT_FALSE(marks.rings[colour::CellIndex(3, 3)]->gameObject().activeSelf());
  const int releases = Board().releases;

  // Setting (4, 3) to zero makes it grey: (3, 3) is complete now, (4, 3) the one to mend.
  h.Tap("OpZer");
  h.Tap("ShapeSquare");
  h.Drag({{4, 3}, {4, 4}});
  ASSERT_EQ(ClassAt(4, 3), colour::ColourClass::grey);
  ASSERT_EQ(ClassAt(3, 3), colour::ColourClass::cyan);
  EXPECT_EQ(marks.dotCount(), 0);
  EXPECT_EQ(marks.ringCount(), 2);
  EXPECT_TRUE(marks.rings[colour::CellIndex(4, 3)]->gameObject().activeSelf());
  h.Tap("UndoButton");
  EXPECT_EQ(marks.dotCount(), 2) << "the marks follow an undo";

  h.Tap("CompletenessPill");
  EXPECT_FALSE(marks.shown());
  EXPECT_FALSE(marks.dots[colour::CellIndex(3, 3)]->gameObject().activeSelf());
  EXPECT_EQ(Board().releases, releases + 1) << "looking costs no release";
}

TEST(ColourTeaching, TheSignsStandOutOnEveryCell) {
  // Light and dark cells, the class tints and grey: the sign's ink is far from the cell's.
  const Rgba cells[] = {Rgba(1, 1, 1, 1),          Rgba(0, 0, 0, 1),           theme::Hex(0x4FE3F0),
                        theme::Hex(0xFF4D5E),      theme::Hex(0x54496A),       theme::Hex(0xFFC857),
                        Rgba(0.5f, 0.5f, 0.5f, 1), Rgba(0.62f, 0.55f, 0.5f, 1)};
  auto luma = [](Rgba k) { return 0.299f * k.r + 0.587f * k.g + 0.114f * k.b; };
  for (Rgba cell : cells) {
    const Rgba ink = colour::ReadableSignTint(cell);
    EXPECT_GE(ink.a, 0.85f);
    EXPECT_GE(std::abs(luma(ink) - luma(cell)), 0.4f) << cell.r << " " << cell.g << " " << cell.b;
  }

  // On the screen a lit cell's signs take that ink over the colour the cell shows.
  Harness h;
  OpenPuzzle(h, {colour::WriteBoard(TwoSingles()), 0});
  ChooseAPlusStroke(h);
  h.Drag({{2, 2}, {4, 4}});
  EXPECT_EQ(Signs(3, 3).lightnessIcon->color, colour::ReadableSignTint(Shown(3, 3)));
  EXPECT_NE(Signs(3, 3).lightnessIcon->sprite, nullptr);
}
