// The colour-class puzzle's fewest releases: the release that finishes a board offers the count
// of releases on it, the better count is kept over several finishes, and the end tells both.
#include "core/PuzzleBest.h"
#include "engine/Storage.h"
#include "tests/jigsaw/ColourTestSupport.h"

namespace {

using namespace colourtest;

// A stored board that one tap at (15, 15) finishes: 100 single cells on one colour of a
// checkerboard, all but the first already of one class.
std::string OneTapFromDone() {
  colour::BoardRecord r = EmptyBoard();
  int placed = 0;
  for (int x = 0; x < 16 && placed < 100; ++x)
    for (int y = x % 2; y < 16 && placed < 100; y += 2, ++placed) {
      AddSingle(r, {x, y});
      if (placed > 0) SetValues(r, {x, y}, 1, 1);
    }
  return colour::WriteBoard(r);
}

TEST(ColourBest, FinishingAgainKeepsTheFewestReleases) {
  const struct {
    int countBefore;  // releases already made on the stored board
    int bestBefore;
    int best;
    const char* toast;
  } finishes[] = {{4, -1, 5, "用了 5 次 · 新纪录！"},
                  {8, 5, 5, "用了 9 次 · 最少 5 次"},
                  {1, 5, 2, "用了 2 次 · 新纪录！"}};
  for (const auto& f : finishes) {
    SCOPED_TRACE(f.toast);
    Harness h;
    auto file = nlohmann::ordered_json::parse(LibraryWith({OneTapFromDone(), 500}));
    file["bests"] = {
        {{"pintuSeconds", -1}, {"jigsawReleases", f.bestBefore}, {"jigsawCount", f.countBefore}}};
    h.WriteDataFile("KeysData0.json", file.dump());
    h.Load("Library");
    DataManager::Instance->dataIndex = 0;
    h.Load("Jigsaw");
    h.TapWorld(15, 15);
    const nlohmann::json saved = SavedLibrary(h);
    ASSERT_EQ(saved["jigsawCompleteness"][0], 1000);
    EXPECT_EQ(saved["bests"][0]["jigsawReleases"], f.best);
    EXPECT_EQ(saved["bests"][0]["jigsawCount"], f.countBefore + 1);
    EXPECT_EQ(ToastText(), f.toast);
  }
}

// A release whose save does not reach the disk: the player is told, and the record (progress,
// best and state) goes back to what the file holds.
TEST(ColourBest, AReleaseThatCannotBeSavedLeavesTheRecordAsTheFileHasIt) {
  Harness h;
  h.WriteDataFile("KeysData0.json", LibraryWith({OneTapFromDone(), 500}));
  h.Load("Library");
  DataManager::Instance->dataIndex = 0;
  h.Load("Jigsaw");
  const std::string file = h.ReadDataFile("KeysData0.json");
  const auto files = saved::LibraryFiles(h.dataDir());
  Storage::faults.readOnly = true;
  h.TapWorld(15, 15);
  Storage::faults = {};
  EXPECT_EQ(ToastText(), "存档失败：这一步没有保存下来");
  EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files);
  EXPECT_EQ(DataManager::Instance->data->ToPrettyJson(), file);
}

}  // namespace
