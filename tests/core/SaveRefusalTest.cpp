// Saves the game refuses before writing a byte: a save file that is there but cannot be read,
// and a second copy of the game on a folder another copy holds. Each is told at the first
// screen, and again at every save.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/DataManager.h"
#include "core/JsonSerialization.h"
#include "core/ShowTip.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "scenes/BootGreeting.h"
#include "tests/support/Harness.h"

namespace {

const char* kLibrary = "{\"drawData\": [{\"name\": \"猫\", \"oldeList\": [], \"key\": \"k-cat\"}]}";
const char* kSettings = "{\"Quality\": 1, \"lovename\": \"阿花\"}";

std::string Toast() {
  return ShowTip::Instance && ShowTip::Instance->text ? ShowTip::Instance->text->text : "";
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

int SetAside(const std::string& dir) {
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    n += e.path().filename().string().find(".bad-") != std::string::npos;
  return n;
}

TEST(SaveRefusal, AFileThatCannotBeReadIsLeftAloneAndNothingIsSavedOverIt) {
  for (const char* file : {"KeysData0.json", "DrawQualityData0.json"}) {
    SCOPED_TRACE(file);
    Harness h;
    h.WriteDataFile("KeysData0.json", kLibrary);
    h.WriteDataFile("DrawQualityData0.json", kSettings);
    Storage::faults.unreadable = file;
    h.Load("Boot");
    ASSERT_NE(DataManager::Instance, nullptr);
    // Not called damaged: nothing set aside, nothing written in its place, and the first screen
    // says which file could not be read.
    EXPECT_EQ(SetAside(h.dataDir()), 0);
    EXPECT_TRUE(Contains(Toast(), BootGreeting::kUnreadableText)) << Toast();
    EXPECT_TRUE(Contains(Toast(), file)) << Toast();
    EXPECT_FALSE(Contains(Toast(), BootGreeting::kKeptAsideText)) << Toast();

    // Every save of the record refuses, says why, and leaves the file as it was.
    const bool library = std::string(file) == "KeysData0.json";
    if (library) {
      EXPECT_TRUE(DataManager::Instance->data->drawData.empty());
      DataManager::Instance->dataIndex = 0;
      EXPECT_FALSE(DataManager::Instance->SaveDrawData("k-dog", "dog"));
      EXPECT_TRUE(DataManager::Instance->data->drawData.empty());
    } else {
      // The name is asked for again; giving it cannot be saved, and the toast says both.
      h.Tap("NameInput");
      h.Type("小明");
      h.Key(KeyCode::Return);
      EXPECT_TRUE(Contains(Toast(), BootGreeting::kNameNotSaved)) << Toast();
    }
    EXPECT_TRUE(Contains(Toast(), JsonSerialization::kUnreadableText)) << Toast();
    // It stays refused while the game runs, even once the file could be read: what is in
    // memory is not what the file holds.
    Storage::faults = {};
    if (library) {
      EXPECT_FALSE(DataManager::Instance->SaveDrawData("k-dog", "dog"));
    }
    EXPECT_EQ(h.ReadDataFile("KeysData0.json"), kLibrary);
    EXPECT_EQ(h.ReadDataFile("DrawQualityData0.json"), kSettings);

    // The next start that can read it finds everything.
    LibraryRecord library2;
    JsonSerialization::Deserialize(library2);
    ASSERT_EQ(library2.drawData.size(), 1u);
    EXPECT_EQ(library2.drawData[0].key, "k-cat");
    SettingsRecord settings;
    JsonSerialization::Deserialize(settings);
    EXPECT_EQ(settings.playerName, "阿花");
    EXPECT_TRUE(JsonSerialization::Serialize(settings));
  }
}

TEST(SaveRefusal, ASecondCopySavesNothingAndSaysSoAtStartAndAtEachSave) {
  Harness h;
  h.WriteDataFile("KeysData0.json", kLibrary);
  // What the folder's lock found at start, for a second copy; the lock itself is shown with two
  // processes in the storage tests.
  Storage::SetOpenElsewhere(true);
  h.Load("Boot");
  ASSERT_NE(DataManager::Instance, nullptr);
  EXPECT_TRUE(Contains(Toast(), BootGreeting::kOpenElsewhereText)) << Toast();
  // It reads what the first copy saved.
  ASSERT_EQ(DataManager::Instance->data->drawData.size(), 1u);

  h.Tap("NameInput");
  h.Type("小明");
  h.Key(KeyCode::Return);
  EXPECT_EQ(Toast(), std::string(BootGreeting::kNameNotSaved) + "\n" +
                         JsonSerialization::kOpenElsewhereText);
  DataManager::Instance->dataIndex = 1;
  EXPECT_FALSE(DataManager::Instance->SaveDrawData("k-dog", "dog"));
  EXPECT_EQ(DataManager::Instance->data->drawData.size(), 1u);
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), kLibrary);
  EXPECT_FALSE(h.DataFileExists("DrawQualityData0.json"));
  Storage::SetOpenElsewhere(false);
}

}  // namespace
