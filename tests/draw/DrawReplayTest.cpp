// The road of a new picture played from outside by the replay driver: the bank, the editor,
// the key on the clipboard as the tessera-keys tool reads it, and the bank again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Replay.h"
#include "tests/support/KeysTool.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

std::string ReadFile(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

const Json* Object(const Json& dump, const std::string& name) {
  for (const auto& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

TEST(DrawReplay, ANewPictureIsSavedAsAKeyAndListedFirst) {
  const fs::path dir =
      fs::temp_directory_path() / ("tessera-draw-replay-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  ReplayOptions o;
  o.dataDir = (dir / "data").string();
  o.scriptPath = (fs::path(TESSERA_SOURCE_DIR) / "tests/replays/draw_new_picture.txt").string();
  const int code = RunReplay(o);
  fs::current_path(cwd);
  ASSERT_EQ(code, 0);

  const Json opened = Json::parse(ReadFile(dir / "draw_new.json"));
  EXPECT_EQ(opened["scene"], "Draw");
  ASSERT_NE(Object(opened, "Tab3"), nullptr);
  EXPECT_EQ((*Object(opened, "Tab3"))["interactable"], false) << "tab 3 is pressed";

  const Json saved = Json::parse(ReadFile(dir / "draw_saved.json"));
  const std::string key = saved["clipboard"];
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(saved["KeysData0.json"]["drawData"][0]["key"], key);
  EXPECT_EQ(saved["KeysData0.json"]["drawData"][0]["name"], "星星");
  EXPECT_EQ((*Object(saved, "Tip"))["text"], "保存成功  密匙已复制到剪贴板");

  // The tool reads the key back into exactly what was painted.
  const Json read = DecodeWithKeysTool(key);
  EXPECT_EQ(read["status"], "no");
  EXPECT_EQ(read["palette"], 3);
  EXPECT_EQ(read["name"], "星星");
  Json expected = Json::array();
  for (int x = 0; x < 16; ++x) {
    Json column = Json::array();
    for (int y = 0; y < 16; ++y)
      column.push_back(y == 2 && x >= 2 && x <= 4 ? 4 : 1);
    expected.push_back(column);
  }
  EXPECT_EQ(read["map"], expected);

  const Json bank = Json::parse(ReadFile(dir / "draw_bank.json"));
  EXPECT_EQ(bank["scene"], "DrawBank");
  const Json* name = Object(bank, "Name");
  ASSERT_NE(name, nullptr) << "the first line's name label";
  EXPECT_EQ((*name)["text"], "星星");
  fs::remove_all(dir);
}

}  // namespace
