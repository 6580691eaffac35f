// The colour-class screen teaching itself and ending in a reward: the guided start of a first
// visit, played on the real controls, the pill's share of complete pieces, and the finish (the
// picture revealed clean, then the card with its figures and 再来一局).
#include <gtest/gtest.h>

#include <string>

#include "core/JsonSerialization.h"
#include "core/Records.h"
#include "engine/ui/Text.h"
#include "jigsaw/ColourRules.h"
#include "jigsaw/ColourTeaching.h"
#include "scenes/FinishCard.h"
#include "scenes/Guide.h"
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
  EXPECT_TRUE(GuideSeen(DrawQuality::BuiltIn(), colourscene::kGuideName));
  // The next visit, also after the settings are read back from the file, starts without it.
  for (bool fromFile : {false, true}) {
    if (fromFile) {
      DrawQuality::BuiltIn().ResetToBuiltIn();
      JsonSerialization::Deserialize(DrawQuality::BuiltIn());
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
  EXPECT_FALSE(GuideSeen(DrawQuality::BuiltIn(), colourscene::kGuideName));
  h.Tap("IfQuan");
  h.Drag({{2, 2}, {4, 4}});
  EXPECT_EQ(Shown("Guide"), nullptr);
  EXPECT_TRUE(GuideSeen(DrawQuality::BuiltIn(), colourscene::kGuideName));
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
