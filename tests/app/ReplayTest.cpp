// The replay driver plays scripts against the real game; its dumps are what outside tools read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "app/Replay.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"

namespace fs = std::filesystem;

namespace {

struct ReplayRun {
  fs::path dir;
  int code = -1;
  // `files` are written into the data folder before the game starts.
  explicit ReplayRun(const std::string& script, const std::string& firstScene = "Boot",
                     const std::vector<std::pair<std::string, std::string>>& files = {}) {
    dir = fs::temp_directory_path() / ("tessera-replay-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(reinterpret_cast<uintptr_t>(this) % 100000));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    for (const auto& [name, text] : files)
      std::ofstream(dir / "data" / name, std::ios::binary) << text;
    std::ofstream(dir / "script.txt") << script;
    const fs::path cwd = fs::current_path();
    fs::current_path(dir);
    ReplayOptions o;
    o.dataDir = (dir / "data").string();
    o.scriptPath = (dir / "script.txt").string();
    o.firstScene = firstScene;
    code = RunReplay(o);
    fs::current_path(cwd);
  }
  ~ReplayRun() { fs::remove_all(dir); }
  OrderedJson Dump(const std::string& name) const {
    std::ifstream f(dir / name);
    return OrderedJson::parse(f, nullptr, false);
  }
  static const OrderedJson* Object(const OrderedJson& dump, const std::string& name) {
    for (const auto& o : dump["objects"])
      if (o["name"] == name) return &o;
    return nullptr;
  }
};

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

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
  ReplayRun run(ReadFile(fs::path(TESSERA_SOURCE_DIR) / "tests/replays/first_start.txt"));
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

TEST(Replay, AFailingLineStopsTheRunWithItsNumber) {
  ReplayRun run("wait 0.1\npress NoSuchWidget\ndump never.json\n");
  EXPECT_EQ(run.code, 1);
  EXPECT_FALSE(fs::exists(run.dir / "never.json"));
}

}  // namespace
