// The road of a new picture played from outside by the replay driver: the bank, the editor,
// the key on the clipboard as the tessera-keys tool reads it, and the bank again.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "tests/support/KeysTool.h"
#include "tests/support/ReplayRun.h"

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

TEST(DrawReplay, ANewPictureIsSavedAsAKeyAndListedFirst) {
  const ReplayRun run(
      ReadTextFile(fs::path(TESSERA_SOURCE_DIR) / "tests/replays/draw_new_picture.txt"));
  ASSERT_EQ(run.code, 0);

  const OrderedJson opened = run.Dump("draw_new.json");
  EXPECT_EQ(opened["scene"], "Draw");
  ASSERT_NE(ReplayRun::Object(opened, "Tab3"), nullptr);
  EXPECT_EQ((*ReplayRun::Object(opened, "Tab3"))["interactable"], false) << "tab 3 is pressed";

  const OrderedJson saved = run.Dump("draw_saved.json");
  const std::string key = saved["clipboard"];
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(saved["KeysData0.json"]["drawData"][0]["key"], key);
  EXPECT_EQ(saved["KeysData0.json"]["drawData"][0]["name"], "星星");
  EXPECT_EQ((*ReplayRun::Object(saved, "Tip"))["text"], "保存成功  密匙已复制到剪贴板");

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

  const OrderedJson bank = run.Dump("draw_bank.json");
  EXPECT_EQ(bank["scene"], "DrawBank");
  const OrderedJson* name = ReplayRun::Object(bank, "Name");
  ASSERT_NE(name, nullptr) << "the first line's name label";
  EXPECT_EQ((*name)["text"], "星星");
}

}  // namespace
