// The replay driver plays scripts against the real game; its dumps are what outside tools read.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "tests/support/ReplayRun.h"

namespace fs = std::filesystem;

namespace {

TEST(Replay, ADumpShowsAnySaveFileAndNeverOverflows) {
  // Save files nested far deeper than any record, in a run whose scene loads neither: the
  // dump shows them as the text they are.
  SceneManager::Get().Register("Bare", [](Scene& s) { s.CreateObject("Nothing"); });
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string deepObject = std::string(100000, '{');
  ReplayRun run("dump deep.json\n", "Bare",
                {{"DrawQualityData0.json", deep}, {"KeysData0.json", deepObject}});
  ASSERT_EQ(run.code, 0);
  const OrderedJson dump = run.Dump("deep.json");
  ASSERT_TRUE(dump.is_object());
  EXPECT_EQ(dump["DrawQualityData0.json"], deep);
  EXPECT_EQ(dump["KeysData0.json"], deepObject);
}

TEST(Replay, FirstStartFromOutside) {
  ReplayRun run(ReadTextFile(fs::path(TESSERA_SOURCE_DIR) / "tests/replays/first_start.txt"));
  ASSERT_EQ(run.code, 0);
  OrderedJson boot = run.Dump("first_start_boot.json");
  EXPECT_EQ(boot["scene"], "Boot");
  EXPECT_NE(ReplayRun::Object(boot, "NameInput"), nullptr);
  EXPECT_EQ(ReplayRun::Object(boot, "LoveName"), nullptr);

  OrderedJson menu = run.Dump("first_start_menu.json");
  EXPECT_EQ(menu["scene"], "Start");
  EXPECT_EQ(menu["DrawQualityData0.json"]["lovename"], "小明");
  EXPECT_EQ(ReplayRun::Object(menu, "LibraryButton"), nullptr) << "no drawing yet";
  const OrderedJson* draw = ReplayRun::Object(menu, "DrawButton");
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ((*draw)["interactable"], true);
  EXPECT_EQ((*draw)["rect"].size(), 4u);

  EXPECT_EQ(run.Dump("first_start_bank.json")["scene"], "DrawBank");
  EXPECT_EQ(run.Dump("first_start_back.json")["scene"], "Start");
}

// A control smaller than a finger's target is dumped with the touch area it really takes taps
// over, so tools outside the game measure that; a large one carries only its rectangle.
TEST(Replay, ADumpGivesASmallControlsTouchArea) {
  ReplayRun run("dump menu.json\n", "Start");
  ASSERT_EQ(run.code, 0) << run.errors;
  const OrderedJson menu = run.Dump("menu.json");
  const OrderedJson* hello = ReplayRun::Object(menu, "Hello");
  ASSERT_NE(hello, nullptr);
  ASSERT_TRUE(hello->contains("touch"));
  const OrderedJson& rect = (*hello)["rect"];
  const OrderedJson& touch = (*hello)["touch"];
  // 1080 pixels wide: 44 CSS pixels are 132 screen pixels.
  EXPECT_LT(rect[3].get<float>(), 132.0f);
  EXPECT_NEAR(touch[3].get<float>(), 132.0f, 0.01f);
  EXPECT_LE(touch[1].get<float>(), rect[1].get<float>());
  EXPECT_GE(touch[1].get<float>() + touch[3].get<float>(),
            rect[1].get<float>() + rect[3].get<float>());
  const OrderedJson* draw = ReplayRun::Object(menu, "DrawButton");
  ASSERT_NE(draw, nullptr);
  EXPECT_FALSE(draw->contains("touch"));
}

TEST(Replay, AFailingLineStopsTheRunWithItsNumber) {
  // Blank lines and comments count, so the number is the line an editor shows.
  struct Case {
    const char* script;
    const char* said;
  };
  const Case cases[] = {
      {"press NoSuchWidget\ndump never.json\n", "line 1: "},
      {"wait 0.1\n\n# the next line fails\npress NoSuchWidget\ndump never.json\n", "line 4: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    ReplayRun run(c.script);
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(run.errors.rfind(c.said, 0), 0u) << run.errors;
    EXPECT_NE(run.errors.find("NoSuchWidget"), std::string::npos) << run.errors;
    EXPECT_FALSE(fs::exists(run.dir / "never.json"));
  }
}

}  // namespace
