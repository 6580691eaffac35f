// The fill-in puzzle's best finishing time: the last drop offers the clock, the better time is
// kept over several finishes, the end tells it, and the library line shows it.
#include "core/PuzzleBest.h"
#include "core/ShowTip.h"
#include "engine/ui/Text.h"
#include "library/LibraryLine.h"
#include "library/LibraryList.h"
#include "library/LineBest.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;

// One piece left to place, with the clock stored at m:s.
std::string OneLeft(int m, int s) {
  fillin::Board b = MakeBoard({{kMono, {5, 5}}, {kMono, {7, 7}}});
  Place(b, 0, Int2(5, 5));
  return State(b, 0, s, m);
}

// Opens the entry with that state (the bests as the game holds them), walks the last piece home
// and drops it well within the clock's first second.
void FinishAt(Harness& h, nlohmann::ordered_json& file, int m, int s) {
  if (!DataManager::Instance) {
    file["outlineData"][0] = OneLeft(m, s);
    Open(h, file.dump());
  } else {
    DataManager::Instance->data->entries[0].fillIn.state = OneLeft(m, s);
    h.Load("Pintu");
  }
  ASSERT_FALSE(Controller().game().Ended());
  WalkTo(h, Int2(7, 7));
  Drop(h);
  ASSERT_TRUE(Controller().game().Ended());
  file = nlohmann::ordered_json::parse(saved::LibraryText(h.dataDir()));
}

std::string Toast() {
  return ShowTip::Instance && ShowTip::Instance->text ? ShowTip::Instance->text->text : "";
}

TEST(FillInBest, FinishingAgainKeepsTheBetterTime) {
  Harness h;
  nlohmann::ordered_json file = nlohmann::ordered_json::parse(LibraryFile(Key(), ""));
  const struct {
    int m, s;
    int best;
    const char* toast;
  } finishes[] = {{3, 12, 192, "用时 03:12 · 新纪录！"},
                  {4, 0, 192, "用时 04:00 · 最佳 03:12"},
                  {1, 5, 65, "用时 01:05 · 新纪录！"}};
  for (const auto& f : finishes) {
    SCOPED_TRACE(f.toast);
    FinishAt(h, file, f.m, f.s);
    EXPECT_EQ(Toast(), f.toast);
    EXPECT_EQ(DataManager::Instance->data->entries[0].best.fillInSeconds, f.best);
    EXPECT_EQ(file["bests"][0]["pintuSeconds"], f.best) << "saved with the last drop";
    EXPECT_EQ(nlohmann::json::parse(file["outlineData"][0].get<std::string>())["pintuEnd"], true);
  }

  // The library line shows it.
  h.Load("Library");
  LibraryLine* line = nullptr;
  for (LibraryLine* l : h.Get("JigsawList").GetComponent<LibraryList>()->lines())
    if (l->index == 0) line = l;
  ASSERT_NE(line, nullptr);
  LineBest& best = *line->GetComponent<LineBest>();
  EXPECT_TRUE(best.pill->activeSelf());
  EXPECT_EQ(best.text->text, "最佳 01:05");
}

// A full board whose single cells lie in each other's homes with other colours is not the
// picture: the game goes on, and no finishing time is kept or told.
TEST(FillInBest, AFullBoardWithAWrongPictureSetsNoRecord) {
  fillin::Board b = MakeBoard({{kMono, {5, 5}}, {kMono, {6, 7}}});
  Place(b, 0, Int2(6, 7));
  Harness h;
  Open(h, LibraryFile(Key(), State(b, 0, 30, 2)));
  WalkTo(h, Int2(5, 5));
  Drop(h);
  ASSERT_FALSE(Controller().game().Ended());
  EXPECT_EQ(DataManager::Instance->data->entries[0].best, PuzzleBest());
  const nlohmann::json bests = Saved(h)["bests"];
  EXPECT_TRUE(bests.empty() || bests[0]["pintuSeconds"] == -1) << bests.dump();
  EXPECT_EQ(Toast().rfind("用时", 0), std::string::npos);
}

TEST(FillInBest, AnEndedGameOpenedAgainRecordsNothing) {
  Harness h;
  fillin::Board b = MakeBoard({{kMono, {5, 5}}});
  Place(b, 0, Int2(5, 5));
  Open(h, LibraryFile(Key(), State(b, 0, 30, 2), 520));
  h.Step(6.0f);
  EXPECT_TRUE(Controller().game().Ended());
  EXPECT_EQ(DataManager::Instance->data->entries[0].best, PuzzleBest());
}

}  // namespace
