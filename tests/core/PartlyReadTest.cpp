// A save file with one wrong value in it: what is sound is read back, what is not is dropped,
// the file itself is kept aside, and the first screen says how much came back.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/JsonSerialization.h"
#include "core/ShowTip.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "scenes/BootGreeting.h"
#include "tests/support/Harness.h"
#include "tests/support/LibraryColumns.h"
#include "tests/support/SavedLibrary.h"

namespace {

using Json = nlohmann::ordered_json;

// Two drawings and two library entries, each entry with a fill-in and a colour-class state.
Json Library() {
  Json f;
  f["drawData"] = Json::array({{{"name", "猫"}, {"oldeList", Json::array()}, {"key", "k-cat"}},
                               {{"name", "狗"}, {"oldeList", Json::array()}, {"key", "k-dog"}}});
  f["jigsawData"] = Json::array({{{"name", "E0"}, {"oldeList", Json::array()}, {"key", "k0"}},
                                 {{"name", "E1"}, {"oldeList", Json::array()}, {"key", "k1"}}});
  f["outlineData"] = Json::array({"{\"s\":1}", "{\"s\":2}"});
  f["completeness"] = Json::array({300, 400});
  f["jigsawOutlineData"] = Json::array({"c0", "c1"});
  f["jigsawCompleteness"] = Json::array({10, 20});
  return f;
}

TEST(PartlyRead, OneWrongValueLosesOnlyWhatItBelongsTo) {
  struct Case {
    const char* what;
    void (*damage)(Json&);
    std::vector<std::string> drawings;  // keys kept
    std::vector<std::string> entries;
    std::vector<std::string> states;  // fill-in states kept, per kept entry
    std::vector<std::string> colourStates;
    const char* told;
  };
  const Case cases[] = {
      {"a progress of 1.5",
       [](Json& f) { f["completeness"][1] = 1.5; },
       {"k-cat", "k-dog"},
       {"k0", "k1"},
       {"{\"s\":1}", ""},
       {"c0", "c1"},
       "读回 2/2 幅画、2/2 个拼图，1 个拼图进度重来"},
      {"the fill-in states one short",
       [](Json& f) { f["outlineData"].erase(1); },
       {"k-cat", "k-dog"},
       {"k0", "k1"},
       {"", ""},
       {"c0", "c1"},
       "读回 2/2 幅画、2/2 个拼图，2 个拼图进度重来"},
      {"a drawing whose key is a number",
       [](Json& f) { f["drawData"][0]["key"] = 5; },
       {"k-dog"},
       {"k0", "k1"},
       {"{\"s\":1}", "{\"s\":2}"},
       {"c0", "c1"},
       "读回 1/2 幅画、2/2 个拼图"},
      {"an entry that is not a record",
       [](Json& f) { f["jigsawData"][0] = "E0"; },
       {"k-cat", "k-dog"},
       {"k1"},
       {"{\"s\":2}"},
       {"c1"},
       "读回 2/2 幅画、1/2 个拼图"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Json file = Library();
    c.damage(file);
    const std::string text = file.dump();
    h.WriteDataFile("KeysData0.json", text);
    h.Load("Boot");
    ASSERT_NE(DataManager::Instance, nullptr);
    const LibraryRecord& d = *DataManager::Instance->data;
    std::vector<std::string> drawings, entries, states, colourStates;
    for (const KeyRecord& r : d.drawData)
      drawings.push_back(r.key);
    for (const LibraryEntry& e : d.entries) {
      entries.push_back(e.key);
      states.push_back(e.fillIn.state);
      colourStates.push_back(e.colourClass.state);
      if (e.fillIn.state.empty()) {
        EXPECT_EQ(e.fillIn.progress, 0) << e.key;
      }
    }
    EXPECT_EQ(drawings, c.drawings);
    EXPECT_EQ(entries, c.entries);
    EXPECT_EQ(states, c.states);
    EXPECT_EQ(colourStates, c.colourStates);

    // The file itself is kept aside byte for byte, and what came back is saved in its place.
    std::string aside;
    for (const auto& e : std::filesystem::directory_iterator(h.dataDir()))
      if (e.path().filename().string().rfind("KeysData0.json.bad-", 0) == 0)
        aside = e.path().filename().string();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(h.ReadDataFile(aside), text);
    LibraryRecord reread;
    ASSERT_TRUE(reread.OverwriteFromJson(saved::LibraryText(h.dataDir()), nullptr));
    EXPECT_EQ(reread.drawData, d.drawData);
    EXPECT_EQ(columns::Pictures(reread), columns::Pictures(d));
    EXPECT_EQ(columns::FillInStates(reread), columns::FillInStates(d));
    EXPECT_EQ(columns::FillInProgress(reread), columns::FillInProgress(d));
    EXPECT_EQ(columns::ColourClassStates(reread), columns::ColourClassStates(d));
    EXPECT_EQ(columns::ColourClassProgress(reread), columns::ColourClassProgress(d));
    EXPECT_EQ(columns::Bests(reread), columns::Bests(d));
    // The player is told how much came back and where the file is.
    const std::string told = ShowTip::Instance->text->text;
    EXPECT_EQ(told.rfind(BootGreeting::kPartlyReadText, 0), 0u) << told;
    EXPECT_NE(told.find(c.told), std::string::npos) << told;
    EXPECT_NE(told.find(aside), std::string::npos) << told;
    bool logged = false;
    for (const auto& l : Log::Lines())
      logged |= l.error && l.text.find("read back: " + std::string(c.told)) != std::string::npos;
    EXPECT_TRUE(logged);
  }
}

}  // namespace
