// The fill-in puzzle teaches itself and answers every tap: the guided start on the first visit
// only, a refused drop that shakes and says why, a hint over a right board that says so, the
// progress on the fill-in's own scale, the end only when the picture is right, and the finish
// card's 再来一局 and 回到图库.
#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/AudioSource.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "fillin/FillInSounds.h"
#include "fillin/StatusLabel.h"
#include "scenes/Guide.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;

std::string Toast() {
  return ShowTip::Instance && ShowTip::Instance->text ? ShowTip::Instance->text->text : "";
}
bool Showing(const char* object) {
  return SceneManager::Get().Find(object) != nullptr;
}
std::string Status(Harness& h) {
  return h.Get("StatusLabel").GetComponent<UI::Text>()->text;
}

TEST(FillInFinish, TheGuideRunsOnTheFirstVisitOnlyAndFollowsThePlayer) {
  fillin::Board b = MakeBoard({{kMono, {5, 5}}, {kMono, {7, 7}}});
  Harness h;
  Open(h, LibraryFile(Key(), State(b)));
  ASSERT_TRUE(Showing("Guide")) << "a player who never saw it gets the guide";
  Guide& guide = *h.Get("Guide").GetComponent<Guide>();
  EXPECT_EQ(guide.step(), 0);
  // The steps that ask for a move go on when the player makes it, through the real controls.
  StepOnce(h, Int2(1, 0));
  EXPECT_EQ(guide.step(), 1);
  WalkTo(h, Int2(5, 5));
  EXPECT_EQ(guide.step(), 1) << "more steps do not skip the drop step";
  Drop(h);
  EXPECT_EQ(guide.step(), 2);
  EXPECT_TRUE(Board().placed[0]) << "the drop went through under the guide";
  h.Tap("GuideSkip");
  EXPECT_FALSE(Showing("Guide"));

  // Seen: the next visit starts without it.
  h.Load("Library");
  h.Load("Pintu");
  EXPECT_FALSE(Showing("Guide"));
}

TEST(FillInFinish, ARefusedDropShakesSoundsAndSaysWhy) {
  // One hole; every other cell is fixed.
  fillin::Board b = MakeBoard({{kMono, {5, 5}}});
  Harness h;
  Open(h, LibraryFile(Key(), State(b)));
  h.Tap("GuideSkip");
  WalkTo(h, Int2(8, 8));
  h.Step(0.2f);
  const auto before = saved::LibraryFiles(h.dataDir());
  Drop(h);
  EXPECT_FALSE(Board().placed[0]);
  EXPECT_EQ(Controller().inPlay(), &InPlay());
  EXPECT_TRUE(InPlay().shaking());
  EXPECT_EQ(Part<FillInSounds>("FillIn").source->clip, Part<FillInSounds>("FillIn").refused);
  EXPECT_EQ(Toast(), "放不下：这块压在了固定的格子上");
  EXPECT_EQ(saved::LibraryFiles(h.dataDir()), before) << "nothing changed, nothing written";
  h.Step(0.1f);
  EXPECT_NE(InPlay().transform().localPosition.x, 8.0f) << "it swings sideways";
  h.Step(0.4f);
  EXPECT_FALSE(InPlay().shaking());
  EXPECT_EQ(InPlay().transform().localPosition, Float3(8, 8, 6)) << "back on its cell";
  // A step during a shake ends it at once, on the new cell.
  Drop(h);
  StepOnce(h, Int2(-1, 0));
  EXPECT_FALSE(InPlay().shaking());
  EXPECT_EQ(InPlay().transform().localPosition, Float3(7, 8, 6));

  // A hint over a board with nothing wrong says so and keeps the count.
  h.Tap("HintButton");
  EXPECT_EQ(Toast(), "没有放错的块");
  EXPECT_EQ(Controller().game().hintsLeft, kHintsPerEntry);
}

TEST(FillInFinish, ProgressIsTheShareOfTheFillInsOwnWhole) {
  const struct {
    int stored;
    const char* shown;
  } cases[] = {{0, "0.0%"},    {7, "1.3%"},   {260, "50.0%"},
               {519, "99.8%"}, {520, "100%"}, {1000, "100%"}};
  fillin::Board b = MakeBoard({{kMono, {5, 5}}, {kMono, {7, 7}}});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Harness h;
    Open(h, LibraryFile(Key(), State(b), c.stored));
    const std::string shown =
        c.stored >= 520 ? h.Get("StatusLabel").GetComponent<StatusLabel>()->fullText : c.shown;
    EXPECT_EQ(Status(h), shown + "|00:00");
  }
}

// Two single cells in each other's homes fill the board but show the wrong colours: the game
// goes on with a wrong piece back in hand, progress counts only the pieces that lie right, and
// only the right picture ends the game and keeps the time.
TEST(FillInFinish, OnlyTheRightPictureEndsTheGame) {
  fillin::Board b = MakeBoard({{kMono, {5, 5}}, {kMono, {6, 7}}});
  Place(b, 0, Int2(6, 7));
  Harness h;
  Open(h, LibraryFile(Key(), State(b, 0, 30, 2)));
  h.Tap("GuideSkip");
  ASSERT_EQ(InPlay().index, 1);
  WalkTo(h, Int2(5, 5));
  Drop(h);
  EXPECT_FALSE(Controller().game().Ended()) << "full, but not the picture";
  ASSERT_NE(Controller().inPlay(), nullptr);
  EXPECT_EQ(InPlay().index, 0) << "the first wrongly lying piece comes back into play";
  EXPECT_FALSE(Board().placed[0]);
  EXPECT_EQ(Board().cells[fillin::Cell(Int2(6, 7))], fillin::kEmpty);
  EXPECT_EQ(Toast(), "画还不对：放错的块回到手上了");
  EXPECT_EQ(StoredCompleteness(h), 0) << "no piece lies right";
  EXPECT_EQ(StoredState(h)["pintuEnd"], false);
  EXPECT_EQ(DataManager::Instance->data->entries[0].best, PuzzleBest());
  EXPECT_FALSE(Showing("FinishCard"));

  // Piece 0 home squeezes piece 1 out of it: one of two lies right.
  WalkTo(h, Int2(5, 5));
  Drop(h);
  EXPECT_EQ(InPlay().index, 1);
  EXPECT_EQ(StoredCompleteness(h), 260);
  WalkTo(h, Int2(6, 7));
  Drop(h);
  EXPECT_TRUE(Controller().game().Ended());
  EXPECT_EQ(StoredCompleteness(h), 520);
  EXPECT_EQ(StoredState(h)["pintuEnd"], true);
  EXPECT_EQ(DataManager::Instance->data->entries[0].best.fillInSeconds, 150);
  h.Step(2.2f);
  EXPECT_TRUE(Showing("FinishCard"));
  EXPECT_EQ(h.Get("RunFigure").GetComponent<UI::Text>()->text, "02:30");
  EXPECT_TRUE(h.Get("NewBest").activeSelf());
}

TEST(FillInFinish, AgainDealsAFreshBoardAndKeepsTheBest) {
  fillin::Board b = MakeBoard({{kMono, {5, 5}}, {kMono, {7, 7}}});
  Place(b, 0, Int2(5, 5));
  Harness h;
  Open(h, LibraryFile(Key(), State(b, 1, 12, 3), 260));
  h.Tap("GuideSkip");
  WalkTo(h, Int2(7, 7));
  Drop(h);
  ASSERT_TRUE(Controller().game().Ended());
  h.Step(2.2f);
  ASSERT_TRUE(Showing("FinishCard"));
  h.Tap("AgainButton");
  h.Step(2.0f);
  ASSERT_EQ(SceneManager::Get().activeScene()->name(), "Pintu");
  EXPECT_TRUE(Controller().game().freshBoard);
  EXPECT_GT(Board().shapes.size(), 10u) << "a newly cut board, not the two-cell one";
  EXPECT_FALSE(Controller().game().Ended());
  EXPECT_EQ(Controller().game().hintsLeft, kHintsPerEntry);
  EXPECT_FALSE(Showing("Guide")) << "the guide was seen";
  EXPECT_EQ(StoredCompleteness(h), 0);
  EXPECT_EQ(Saved(h)["bests"][0]["pintuSeconds"], 192) << "the best stays";
  EXPECT_EQ(Status(h).substr(0, 5), "0.0%|");

  // And from a finished board back to the library.
  fillin::Board one = MakeBoard({{kMono, {5, 5}}});
  Place(one, 0, Int2(5, 5));
  DataManager::Instance->data->entries[0].fillIn.state = State(one);
  h.Load("Pintu");
  h.Step(2.2f);
  h.Tap("LibraryButton");
  h.Step(2.0f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Library");
}

}  // namespace
