// The save files: first start, the history of a key, saving drawings, damaged files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataManager.h"
#include "core/JsonSerialization.h"
#include "core/LibraryStore.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "tests/support/Harness.h"
#include "tests/support/LibraryColumns.h"

namespace {

class SaveStore : public ::testing::Test {
 protected:
  Harness h;
  // A scene holding only a data manager, as the first scene of the game does.
  DataManager& StartDataManager() {
    SceneManager::Get().Register(
        "Store", [](Scene& s) { s.CreateObject("DataManager").AddComponent<DataManager>(); });
    h.Load("Store");
    EXPECT_NE(DataManager::Instance, nullptr);
    return *DataManager::Instance;
  }
  std::string NotFoundLine(const std::string& file) {
    return "Unable to find the specified file.at" + h.dataDir() + "/" + file + "\n已按当前数据存档";
  }
};

TEST_F(SaveStore, FirstStartCreatesBothFilesAndLogsEachOnce) {
  StartDataManager();
  JsonSerialization::Deserialize(SettingsRecord::BuiltIn());
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"),
            "{\n    \"drawData\": [],\n    \"jigsawData\": [],\n    \"completeness\": [],\n"
            "    \"jigsawCompleteness\": [],\n    \"bests\": [],\n    \"stateIds\": [],\n"
            "    \"nextStateId\": 1,\n    \"generation\": 0\n}");
  EXPECT_EQ(h.ReadDataFile("DrawQualityData0.json"),
            "{\n    \"Quality\": 0,\n    \"lovename\": \"\"\n}");
  EXPECT_EQ(Harness::LogCount(NotFoundLine("KeysData0.json")), 1);
  EXPECT_EQ(Harness::LogCount(NotFoundLine("DrawQualityData0.json")), 1);
}

TEST_F(SaveStore, AddKeyKeepsAThinnedHistory) {
  KeyRecord v;
  v.AddKey("k0", "first");
  EXPECT_EQ(v.key, "k0");
  EXPECT_TRUE(v.history.empty()) << "a first key leaves no history";
  v.AddKey("k1", "renamed");
  EXPECT_EQ(v.name, "renamed");
  EXPECT_EQ(v.history, std::vector<std::string>{"k0"});
  for (int i = 2; i <= 13; ++i)
    v.AddKey("k" + std::to_string(i), "n");
  // Thirteen earlier keys k0..k12 thin to the oldest, every second older one and the newest.
  EXPECT_EQ(v.history,
            (std::vector<std::string>{"k0", "k2", "k4", "k6", "k8", "k10", "k11", "k12"}));
  EXPECT_EQ(v.key, "k13");
}

TEST_F(SaveStore, SaveDrawDataAppendsReplacesAndRefusesPastTheEnd) {
  DataManager& dm = StartDataManager();
  dm.dataIndex = 0;
  EXPECT_TRUE(dm.SaveDrawData("key-a", "猫"));
  dm.dataIndex = 1;
  EXPECT_TRUE(dm.SaveDrawData("key-b", "dog"));
  dm.dataIndex = 0;
  EXPECT_TRUE(dm.SaveDrawData("key-a2", "猫猫"));
  ASSERT_EQ(dm.data->drawData.size(), 2u);
  EXPECT_EQ(dm.data->drawData[0], (KeyRecord{"猫猫", {"key-a"}, "key-a2"}));
  EXPECT_EQ(dm.data->drawData[1], (KeyRecord{"dog", {}, "key-b"}));

  const std::string saved = h.ReadDataFile("KeysData0.json");
  for (int bad : {3, -1}) {
    dm.dataIndex = bad;
    EXPECT_FALSE(dm.SaveDrawData("key-x", "x"));
    EXPECT_EQ(dm.data->drawData.size(), 2u) << bad;
  }
  EXPECT_EQ(Harness::LogCount("DataIndexError"), 2);
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), saved) << "a refused save writes nothing";

  // Saving the same record twice gives the same bytes, and loading gives the record back.
  ASSERT_TRUE(dm.data->Save());
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), saved);
  LibraryRecord loaded;
  ASSERT_TRUE(loaded.OverwriteFromJson(saved, nullptr));
  EXPECT_EQ(loaded.drawData, dm.data->drawData);
}

TEST_F(SaveStore, PuzzleStatesRoundTripAsEscapedStrings) {
  LibraryRecord d;
  d.entries.push_back({{"a", {}, "k"}, {"{\"Indexs\":[1,2],\"name\":\"\\\"q\\\"\"}", 520}});
  d.entries.push_back({{"b", {}, "k2"}, {"", 0}});
  // In the one-file form the boards are strings inside the record.
  d.statesInRecord = true;
  LibraryRecord back;
  ASSERT_TRUE(back.OverwriteFromJson(d.ToPrettyJson(), nullptr));
  EXPECT_EQ(columns::FillInStates(back), columns::FillInStates(d));
  EXPECT_EQ(columns::FillInProgress(back), columns::FillInProgress(d));
  // In a board file each is a string of its own, with the progress beside it.
  for (const LibraryEntry& e : d.entries) {
    LibraryEntry read;
    ASSERT_TRUE(library_store::ReadStateText(library_store::StateText(e, PuzzleKind::FillIn, 3), 3,
                                             read, PuzzleKind::FillIn));
    EXPECT_EQ(read.fillIn, e.fillIn);
  }
}

TEST_F(SaveStore, ADamagedFileIsSetAsideAndTheGameStartsAfresh) {
  const struct {
    const char* what;
    const char* text;
  } cases[] = {
      {"cut short", "{\n    \"drawData\": [{\"name\": \"a\", \"oldeList\": [], \"key\""},
      {"wrong type", "{\"drawData\": 5}"},
      {"not an object", "[1, 2, 3]"},
      {"lists out of step", "{\"jigsawData\": [{\"key\": \"k\"}], \"outlineData\": []}"},
      {"not text", "\xff\xfe\x00\x01"},
  };
  for (const auto& c : cases) {
    Harness fresh;
    fresh.WriteDataFile("KeysData0.json", c.text);
    SceneManager::Get().Register(
        "Store", [](Scene& s) { s.CreateObject("DataManager").AddComponent<DataManager>(); });
    fresh.Load("Store");
    ASSERT_NE(DataManager::Instance, nullptr) << c.what;
    EXPECT_TRUE(DataManager::Instance->data->drawData.empty()) << c.what;
    // The damaged file is kept, byte for byte, under another name, and the log says where.
    int kept = 0;
    for (const auto& e : std::filesystem::directory_iterator(fresh.dataDir())) {
      const std::string n = e.path().filename().string();
      if (n.rfind("KeysData0.json.bad-", 0) == 0) {
        ++kept;
        EXPECT_EQ(fresh.ReadDataFile(n), c.text) << c.what;
      }
    }
    EXPECT_EQ(kept, 1) << c.what;
    bool logged = false;
    for (const auto& l : Log::Lines())
      logged |= l.error && l.text.find("was moved to") != std::string::npos;
    EXPECT_TRUE(logged) << c.what;
    const std::vector<std::string> told = JsonSerialization::TakeKeptAside();
    ASSERT_EQ(told.size(), 1u) << c.what;
    EXPECT_EQ(told[0].rfind("KeysData0.json.bad-", 0), 0u) << told[0];
    // And a fresh file stands in its place.
    LibraryRecord reread;
    EXPECT_TRUE(reread.OverwriteFromJson(fresh.ReadDataFile("KeysData0.json"), nullptr));
  }
}

TEST_F(SaveStore, AFailedSaveChangesNothingInMemoryOrFileAndSaysIfAFileWasKept) {
  DataManager& dm = StartDataManager();
  dm.dataIndex = 0;
  ASSERT_TRUE(dm.SaveDrawData("key-a", "a"));
  const std::string before = h.ReadDataFile("KeysData0.json");
  const LibraryRecord memory = *dm.data;
  for (const Storage::Faults& fault :
       {Storage::Faults{Storage::Step::Write}, Storage::Faults{Storage::Step::None, true},
        Storage::Faults{Storage::Step::None, false, true}}) {
    Storage::faults = fault;
    // A new drawing, and the existing one saved again: neither may stay in memory.
    for (int index : {1, 0}) {
      dm.dataIndex = index;
      Log::Clear();
      EXPECT_FALSE(dm.SaveDrawData("key-b", "b")) << index;
      EXPECT_EQ(dm.data->drawData, memory.drawData) << index;
      ASSERT_FALSE(Log::Lines().empty());
      EXPECT_TRUE(Log::Lines().back().error);
      EXPECT_NE(Log::Lines().back().text.find("the previous file is kept"), std::string::npos);
    }
    Storage::faults = {};
    EXPECT_EQ(h.ReadDataFile("KeysData0.json"), before);
  }

  // With no file before the failed write, the log does not claim one was kept.
  std::filesystem::remove(JsonSerialization::Path("KeysData"));
  Storage::faults.diskFull = true;
  Log::Clear();
  EXPECT_FALSE(dm.data->Save());
  ASSERT_FALSE(Log::Lines().empty());
  EXPECT_EQ(Log::Lines().back().text.find("kept"), std::string::npos) << Log::Lines().back().text;
  EXPECT_FALSE(h.DataFileExists("KeysData0.json"));
}

TEST_F(SaveStore, AFirstStartThatCannotSaveLeavesNoFileToSetAsideLater) {
  // A full disk at first start, then two more starts: nothing is made, so nothing is ever
  // called damaged.
  Storage::faults.diskFull = true;
  for (int start = 0; start < 3; ++start) {
    LibraryRecord record;
    JsonSerialization::Deserialize(record);
  }
  Storage::faults = {};
  // Only the lock the game holds on its folder is there.
  for (const auto& e : std::filesystem::directory_iterator(h.dataDir()))
    EXPECT_EQ(e.path().filename().string(), Storage::kLockName);
  EXPECT_TRUE(JsonSerialization::TakeKeptAside().empty());
  EXPECT_EQ(Harness::LogCount(NotFoundLine("KeysData0.json")), 0)
      << "the log must not say the file was saved";

  // An empty file, as an older version left when it was killed in its first save, holds
  // nothing of the player's: it is written afresh and nothing is set aside.
  h.WriteDataFile("KeysData0.json", "");
  LibraryRecord record;
  record.drawData.push_back(KeyRecord{"x", {}, "k"});
  JsonSerialization::Deserialize(record);
  EXPECT_TRUE(record.drawData.empty());
  EXPECT_TRUE(JsonSerialization::TakeKeptAside().empty());
  LibraryRecord reread;
  EXPECT_TRUE(reread.OverwriteFromJson(h.ReadDataFile("KeysData0.json"), nullptr));
}

TEST_F(SaveStore, BytesThatAreNotTextReadAsReplacementsAndTheRestIsKept) {
  h.WriteDataFile("KeysData0.json",
                  "{\"drawData\": [{\"name\": \"a\xFF\xC3\", \"oldeList\": [], \"key\": \"k\"}]}");
  DataManager& dm = StartDataManager();
  ASSERT_EQ(dm.data->drawData.size(), 1u);
  EXPECT_EQ(dm.data->drawData[0].name, "a\uFFFD\uFFFD");
  EXPECT_TRUE(JsonSerialization::TakeKeptAside().empty());
  dm.dataIndex = 1;
  ASSERT_TRUE(dm.SaveDrawData("k2", "b"));
  LibraryRecord reread;
  ASSERT_TRUE(reread.OverwriteFromJson(h.ReadDataFile("KeysData0.json"), nullptr));
  EXPECT_EQ(reread.drawData, dm.data->drawData);
}

TEST_F(SaveStore, AFolderWhereTheFileBelongsIsLeftAloneAndEverySaveFails) {
  std::filesystem::create_directory(h.dataDir() + "/KeysData0.json");
  DataManager& dm = StartDataManager();
  EXPECT_TRUE(dm.data->drawData.empty());
  dm.dataIndex = 0;
  EXPECT_FALSE(dm.SaveDrawData("key-a", "a"));
  EXPECT_TRUE(dm.data->drawData.empty());
  EXPECT_TRUE(std::filesystem::is_directory(h.dataDir() + "/KeysData0.json"));
  EXPECT_TRUE(JsonSerialization::TakeKeptAside().empty());
}

TEST_F(SaveStore, TheDataManagerSurvivesSceneChanges) {
  DataManager& dm = StartDataManager();
  dm.dataIndex = 7;
  SceneManager::Get().Register("Elsewhere", [](Scene& s) { s.CreateObject("x"); });
  h.Load("Elsewhere");
  EXPECT_EQ(DataManager::Instance, &dm);
  EXPECT_EQ(dm.dataIndex, 7);
}

}  // namespace
