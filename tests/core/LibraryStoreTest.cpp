// The library's boards live in files of their own: a move writes only its entry's board and the
// small changes file, an earlier game's record moves its boards out once (and survives a power
// cut at any step of that), a damaged board costs only that board, and a second copy of the
// game writes nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "app/PowerCut.h"
#include "core/DataManager.h"
#include "core/LibraryStore.h"
#include "core/SaveTransaction.h"
#include "core/ShowTip.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "tests/fillin/FillInTestSupport.h"
#include "tests/support/LibraryColumns.h"
#include "tests/support/ReplayRun.h"
#include "tests/support/SavedLibrary.h"

namespace {

namespace fs = std::filesystem;
using namespace fillintest;

// The names of the files each write or removal touched, in order, while it is alive.
struct WrittenFiles {
  std::vector<std::string> names;
  WrittenFiles() {
    Storage::observer = [this](const Storage::WriteEvent& e) {
      if (!e.done) names.push_back(fs::path(e.path).filename().string());
    };
  }
  ~WrittenFiles() { Storage::observer = nullptr; }
  std::vector<std::string> Take() { return std::exchange(names, {}); }
};

std::string Toast() {
  return ShowTip::Instance && ShowTip::Instance->text ? ShowTip::Instance->text->text : "";
}

// The one-entry fill-in library with `count` entries: entry `played` holds a small board with
// its first piece one step from home, the others no board and a progress each.
std::string ManyEntries(int count, int played) {
  fillin::Board b = MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kMono, {9, 9}}});
  auto file = nlohmann::ordered_json::parse(LibraryFile(Key(), ""));
  const auto entry = file["jigsawData"][0];
  file["jigsawData"].clear();
  file["outlineData"].clear();
  file["completeness"].clear();
  for (int i = 0; i < count; ++i) {
    auto e = entry;
    e["name"] = "E" + std::to_string(i);
    file["jigsawData"].push_back(e);
    file["outlineData"].push_back(i == played ? State(b) : "");
    file["completeness"].push_back(i == played ? 0 : (i * 37) % 1000);
  }
  return file.dump();
}

// The library record as a restart reads it: the record, the changes laid over, no board read.
void Restart() {
  LibraryRecord::BuiltIn().ResetToBuiltIn();
  LibraryRecord::BuiltIn().Load();
}

TEST(LibraryStore, ADropAmongManyEntriesWritesOnlyItsBoardAndTheChanges) {
  Harness h;
  constexpr int kPlayed = 150;
  Open(h, ManyEntries(300, kPlayed));
  LibraryRecord& data = *DataManager::Instance->data;
  ASSERT_EQ(data.EntryCount(), 300);
  ASSERT_EQ(DataManager::Instance->dataIndex, 0);
  // Play entry 150 instead of the first.
  DataManager::Instance->dataIndex = kPlayed;
  h.Load("Pintu");
  const int id = data.entries[kPlayed].stateId;
  ASSERT_GT(id, 0);
  const std::string board = library_store::StateFileName(id, PuzzleKind::FillIn);
  const std::string record = h.ReadDataFile("KeysData0.json");

  WrittenFiles written;
  WalkTo(h, Int2(4, 4));
  Drop(h);
  ASSERT_TRUE(Board().placed[0]);
  EXPECT_EQ(written.Take(), (std::vector<std::string>{board, library_store::kChangesName}));
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), record) << "the record is not rewritten";

  // A restart shows the drop's progress in the list, the others' as they were, and the board.
  const std::vector<int> progress = columns::FillInProgress(data);
  EXPECT_GT(progress[kPlayed], 0);
  const std::string state = data.entries[kPlayed].fillIn.state;
  Restart();
  EXPECT_EQ(columns::FillInProgress(data), progress);
  EXPECT_FALSE(data.entries[kPlayed].fillIn.stateRead) << "no board is read before its puzzle";
  EXPECT_EQ(data.State(kPlayed, PuzzleKind::FillIn), state);
}

// Moves on many entries: each writes its board and the changes file, until the changes file
// would hold more than a few dozen entries; that move writes the record instead, which holds
// them all, and the next move starts a fresh changes file. Both puzzles alike.
TEST(LibraryStore, ManyMovesFoldIntoTheRecordAndARestartFindsEveryOne) {
  Harness h;
  std::vector<std::string> keys;
  for (int i = 0; i < 50; ++i)
    keys.push_back(nlohmann::ordered_json{{"name", "E" + std::to_string(i)},
                                          {"oldeList", nlohmann::ordered_json::array()},
                                          {"key", "k" + std::to_string(i)}}
                       .dump());
  // Entry 0 holds a board, the others none: the board moves out at the load.
  std::string outline = "[\"{\\\"old\\\":1}\"";
  std::string completeness = "[0";
  for (int i = 1; i < 50; ++i) {
    outline += ",\"\"";
    completeness += ",0";
  }
  std::string text = "{\"drawData\": [], \"jigsawData\": [";
  for (size_t i = 0; i < keys.size(); ++i)
    text += (i ? "," : "") + keys[i];
  text += "], \"outlineData\": " + outline + "], \"completeness\": " + completeness + "]}";
  h.WriteDataFile("KeysData0.json", text);
  Restart();
  LibraryRecord& data = LibraryRecord::BuiltIn();
  ASSERT_EQ(data.EntryCount(), 50);
  ASSERT_FALSE(data.statesInRecord);

  WrittenFiles written;
  for (int i = 0; i < 45; ++i) {
    SCOPED_TRACE(i);
    const PuzzleKind which = i % 2 ? PuzzleKind::ColourClass : PuzzleKind::FillIn;
    ASSERT_TRUE(SaveEntryChange(data, i, which, [&](LibraryRecord& r) {
      r.entries[i].Of(which) = {"{\"move\":" + std::to_string(i) + "}", 10 + i};
      r.entries[i].best.releasesSoFar = i;
    }));
    const std::string board = library_store::StateFileName(data.entries[i].stateId, which);
    const std::vector<std::string> files = written.Take();
    if (i == static_cast<int>(library_store::kFoldAt)) {
      EXPECT_EQ(files, (std::vector<std::string>{board, "KeysData0.json"}));
    } else {
      EXPECT_EQ(files, (std::vector<std::string>{board, library_store::kChangesName}));
    }
  }
  const std::string listed = data.ToPrettyJson();
  std::vector<std::string> boards;
  for (int i = 0; i < 45; ++i)
    boards.push_back(data.State(i, i % 2 ? PuzzleKind::ColourClass : PuzzleKind::FillIn));
  Restart();
  EXPECT_EQ(data.ToPrettyJson(), listed);
  for (int i = 0; i < 45; ++i)
    EXPECT_EQ(data.State(i, i % 2 ? PuzzleKind::ColourClass : PuzzleKind::FillIn), boards[i]);
}

// A move whose second write fails: the board file is put back, memory too, and a restart finds
// the game as it was before the move.
TEST(LibraryStore, AMoveWhoseChangesFileFailsPutsItsBoardBack) {
  Harness h;
  Open(h, ManyEntries(3, 0));
  LibraryRecord& data = *DataManager::Instance->data;
  const auto files = saved::LibraryFiles(h.dataDir());
  const LibraryEntry before = data.entries[0];
  Storage::observer = [](const Storage::WriteEvent& e) {
    if (fs::path(e.path).filename() != library_store::kChangesName) return;
    Storage::faults.failAt = e.done ? Storage::Step::None : Storage::Step::Rename;
  };
  WalkTo(h, Int2(4, 4));
  Drop(h);
  Storage::observer = nullptr;
  EXPECT_EQ(Toast(), "没能存档，进度未记下");
  EXPECT_EQ(data.entries[0], before);
  EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files);
}

// The earlier game's record keeps its boards inside: the first start writes every board file,
// then the record without them. A power cut after any step of that (a kill, then the power
// failing) leaves a folder from which the next start reads every board and finishes the move.
TEST(LibraryStore, AnEarlierRecordMovesItsBoardsOutAndSurvivesACutAtEveryStep) {
  Harness h;
  const std::string fixture =
      ReadTextFile(fs::path(TESSERA_SOURCE_DIR) / "tests/core/fixtures/library.json");
  const std::string log = h.dataDir() + "-power";
  h.WriteDataFile("KeysData0.json", fixture);
  ASSERT_TRUE(Storage::StartPowerLog(log, h.dataDir()));
  Restart();
  Storage::StopPowerLog();
  ASSERT_EQ(saved::LibraryText(h.dataDir()), fixture);
  std::vector<std::string> steps;
  {
    std::ifstream in(log + "/log");
    for (std::string l; std::getline(in, l);)
      steps.push_back(l);
  }
  ASSERT_GT(steps.size(), 20u) << "a file made, written, flushed, renamed and flushed per board";

  std::set<bool> moved;
  for (size_t k = 0; k <= steps.size(); ++k) {
    for (uint32_t seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE("a cut after step " + std::to_string(k) + ", seed " + std::to_string(seed));
      {
        std::ofstream out(log + "/log", std::ios::trunc);
        for (size_t i = 0; i < k; ++i)
          out << steps[i] << "\n";
      }
      std::string report;
      ASSERT_TRUE(PowerCut::Cut(h.dataDir(), log, seed, &report));
      moved.insert(nlohmann::json::parse(h.ReadDataFile("KeysData0.json")).contains("stateIds"));
      Restart();
      EXPECT_EQ(saved::LibraryText(h.dataDir()), fixture);
      EXPECT_FALSE(LibraryRecord::BuiltIn().statesInRecord) << "the move is done";
      for (const auto& e : fs::directory_iterator(h.dataDir()))
        EXPECT_EQ(e.path().filename().string().find(".bad-"), std::string::npos);
    }
  }
  EXPECT_EQ(moved, (std::set<bool>{false, true})) << "cuts land before and after the record";
  fs::remove_all(log);
}

// A board file that does not read costs that board only: it is set aside, the puzzle starts a
// fresh board and the player is told; one that cannot be read at all is left alone and nothing
// is saved over it.
TEST(LibraryStore, ADamagedBoardFileStartsOnlyThatPuzzleAfresh) {
  const struct {
    const char* what;
    const char* text;  // what the board file holds; null: it is there but cannot be read
    bool setAside;
  } cases[] = {
      {"not JSON", "{\"state\": \"{\\\"isNew\\\"", true},
      {"a board of the wrong type", "{\"state\": 5, \"progress\": 10}", true},
      {"a file that cannot be read", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Open(h, LibraryFile(Key(), ""));  // the new board is stored at once, in its own file
    const std::string name = library_store::StateFileName(
        DataManager::Instance->data->entries[0].stateId, PuzzleKind::FillIn);
    ASSERT_TRUE(h.DataFileExists(name));
    if (c.text) h.WriteDataFile(name, c.text);
    const std::string stored = h.ReadDataFile(name);
    if (!c.text) Storage::faults.unreadable = name;
    Restart();
    h.Load("Library");
    DataManager::Instance->dataIndex = 0;
    h.Load("Pintu");
    Storage::faults = {};
    std::string aside;
    for (const auto& e : fs::directory_iterator(h.dataDir()))
      if (e.path().filename().string().rfind(name + ".bad-", 0) == 0)
        aside = e.path().filename().string();
    if (c.setAside) {
      ASSERT_FALSE(aside.empty());
      EXPECT_EQ(h.ReadDataFile(aside), stored) << "kept aside byte for byte";
      EXPECT_NE(Toast().find("存档有一部分损坏"), std::string::npos) << Toast();
      EXPECT_NE(Toast().find(aside), std::string::npos) << Toast();
      // The fresh board went into a whole file of its own.
      EXPECT_EQ(StoredState(h)["isNew"], true);
    } else {
      EXPECT_TRUE(aside.empty());
      EXPECT_NE(Toast().find(JsonSerialization::kUnreadableText), std::string::npos) << Toast();
      EXPECT_EQ(h.ReadDataFile(name), stored) << "nothing is saved over it";
    }
  }
}

// A second copy of the game on the same folder reads the boards but writes nothing: no move of
// an earlier record's boards, no move saved.
TEST(LibraryStore, ASecondCopyMovesNothingAndSavesNoMove) {
  Harness h;
  h.WriteDataFile("KeysData0.json", ManyEntries(3, 1));
  const auto files = saved::LibraryFiles(h.dataDir());
  Storage::SetOpenElsewhere(true);
  h.Load("Library");
  DataManager::Instance->dataIndex = 1;
  h.Load("Pintu");
  EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files) << "the earlier record stays as it is";
  WalkTo(h, Int2(4, 4));
  Drop(h);
  EXPECT_NE(Toast().find(JsonSerialization::kOpenElsewhereText), std::string::npos) << Toast();
  EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files);
  Storage::SetOpenElsewhere(false);
}

}  // namespace
