// Numbers a save file holds are bounded when read, so that no count or clock runs over, and a
// finish whose save fails leaves no best behind.
#include "core/PuzzleBest.h"
#include "core/ShowTip.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;

std::string OneLeft(int m, int s) {
  fillin::Board b = MakeBoard({{kMono, {5, 5}}, {kMono, {7, 7}}});
  Place(b, 0, Int2(5, 5));
  return State(b, 0, s, m);
}

std::string Toast() {
  return ShowTip::Instance && ShowTip::Instance->text ? ShowTip::Instance->text->text : "";
}

TEST(StoredNumbers, AClockStoredPastItsEndStopsThereAndTheBoardIsKept) {
  Harness h;
  Open(h, LibraryFile(Key(), OneLeft(2147483647, 59)));
  // The placed piece is still there: the state was read, not refused for its clock.
  ASSERT_TRUE(Board().placed[0]);
  EXPECT_EQ(Controller().game().minutes, kClockMostMinutes);
  h.Step(2.0f);
  EXPECT_EQ(Controller().game().minutes, kClockMostMinutes);
  EXPECT_EQ(Controller().game().seconds, 59);
  const UI::Text& label = *h.Get("StatusLabel").GetComponent<UI::Text>();
  EXPECT_NE(label.text.find("|999:59"), std::string::npos) << label.text;
  WalkTo(h, Int2(7, 7));
  Drop(h);
  ASSERT_TRUE(Controller().game().Ended());
  EXPECT_EQ(DataManager::Instance->data->entries[0].best.fillInSeconds, PuzzleBest::kMostSeconds);
  EXPECT_EQ(StoredState(h)["m"], 999);
  EXPECT_EQ(StoredState(h)["s"], 59);
}

TEST(StoredNumbers, CountsAndLevelsPastTheirEndsReadAsTheirEnds) {
  LibraryRecord k;
  ASSERT_TRUE(k.OverwriteFromJson(
      "{\"jigsawData\": [{\"name\": \"a\", \"oldeList\": [], \"key\": \"k\"}],"
      " \"outlineData\": [\"\"], \"completeness\": [0],"
      " \"bests\": [{\"pintuSeconds\": -2147483648, \"jigsawReleases\": 2147483647,"
      " \"jigsawCount\": 2147483647}]}",
      nullptr));
  EXPECT_EQ(k.entries[0].best.fillInSeconds, -1);
  EXPECT_EQ(k.entries[0].best.colourClassReleases, PuzzleBest::kMostReleases);
  EXPECT_EQ(k.entries[0].best.releasesSoFar, PuzzleBest::kMostReleases);
  // A release on that board counts no further.
  EXPECT_FALSE(puzzlebest::ColourClassReleased(k, 0, 100, 200));
  EXPECT_EQ(k.entries[0].best.releasesSoFar, PuzzleBest::kMostReleases);

  for (const int stored : {2147483647, -2147483647 - 1, 3, -1}) {
    SCOPED_TRACE(stored);
    SettingsRecord q;
    ASSERT_TRUE(q.OverwriteFromJson("{\"Quality\": " + std::to_string(stored) + "}", nullptr));
    EXPECT_GE(q.Quality, 0);
    EXPECT_LE(q.Quality, 2);
  }
}

TEST(StoredNumbers, ALastDropThatCannotBeSavedLeavesNoBestBehind) {
  Harness h;
  Open(h, LibraryFile(Key(), OneLeft(0, 1)));
  WalkTo(h, Int2(7, 7));
  Storage::faults.readOnly = true;
  Drop(h);
  Storage::faults = {};
  ASSERT_TRUE(Controller().game().Ended());
  EXPECT_EQ(Toast(), "没能存档，进度未记下");
  EXPECT_FALSE(DataManager::Instance->data->entries[0].best.hasFillIn());
  // The next save that works writes no best time the file never acknowledged.
  ASSERT_TRUE(DataManager::Instance->data->Save());
  const nlohmann::json file = Saved(h);
  ASSERT_FALSE(file.is_discarded());
  EXPECT_EQ(file["bests"][0]["pintuSeconds"], -1);
}

}  // namespace
