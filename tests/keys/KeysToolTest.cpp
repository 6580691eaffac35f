// The tessera-keys command-line tool, run as a separate process the way a developer runs it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "keys/KeyLink.h"
#include "keys/KeyManager.h"
#include "keys/Utf.h"
#include "tests/keys/KeyTestSupport.h"
#include "tests/support/KeysTool.h"

namespace {

// Runs the built tool on lines of input and compares its answers with what KeyManager and KeyLink
// give in this process. The tests cover encode, decode, link and unlink, where each input line
// gets one output line in the same order, so an output index names the request it answers. Exact
// comparisons rest on fixed seeds, since only then do tool and codec write the same key. The exit
// code is part of the contract: a line that encode, link or unlink cannot serve makes it 1, while
// a key that decode refuses leaves it 0.
KeysToolRun RunTool(const std::string& command, const std::string& input) {
  return RunKeysTool(command, input);
}

nlohmann::json MapJson(const Grid2<int>& map) {
  return PictureJson(map);
}

class KeysTool : public keytest::KeyTest {
 protected:
  // The base SetUp comes first, so the log is quiet and empty for these tests too. A failed ASSERT
  // here keeps the test body from running, so a missing binary gives one clear message instead of
  // a string of failed runs.
  void SetUp() override {
    keytest::KeyTest::SetUp();
    ASSERT_TRUE(std::filesystem::exists(std::string(TESSERA_BINARY_DIR) + "/tessera-keys"))
        << "build the tessera-keys target";
  }
};

TEST_F(KeysTool, EncodesAndDecodesLineByLine) {
  const Grid2<int> map = keytest::NoisePicture(4);
  const nlohmann::json picture = {{"palette", 12},
                                  {"name", "小猫 ^"},
                                  {"map", MapJson(map)},
                                  {"dataIndex", 3},
                                  {"seed", {40, 41}}};
  // The same request goes in twice in one process, so a second line that differed would show state
  // leaking from one line into the next.
  const KeysToolRun encoded = RunTool("encode", picture.dump() + "\n" + picture.dump() + "\n");
  ASSERT_EQ(encoded.exitCode, 0);
  ASSERT_EQ(encoded.lines.size(), 2u);
  // Fixed seeds make the tool's key the codec's key.
  EXPECT_EQ(encoded.lines[0], KeyManager::Encode(12, "小猫 ^", map, 3, KeySeeds{40, 41}).key);
  EXPECT_EQ(encoded.lines[1], encoded.lines[0]);

  // The key carries its check, and the tool checks it: one changed picture character and the
  // key is refused as altered.
  const auto fields = keytest::Fields(Utf::ToUtf16(encoded.lines[0]));
  ASSERT_EQ(fields.size(), 6u);
  // The sixth field is computed over the first five joined with their separators, so it covers the
  // separators as well as the contents.
  EXPECT_EQ(fields[5], keytest::CheckOf({fields.begin(), fields.begin() + 5}));
  auto changed = fields;
  // The new character is the next one in the same 256-entry table, with index 255 wrapping to 0.
  // The key keeps its length, and the old check field stays as it was and no longer matches.
  changed[3][40] = KeyManager::str[(KeyManager::IndexOf(changed[3][40]) + 1) % 256];

  const KeysToolRun decoded = RunTool(
      "decode", encoded.lines[0] + "\nnot a key\n" + Utf::ToUtf8(keytest::Join(changed)) + "\n");
  ASSERT_EQ(decoded.exitCode, 0);  // a refused key is an answer, not a failure of the tool
  ASSERT_EQ(decoded.lines.size(), 3u);
  EXPECT_EQ(nlohmann::json::parse(decoded.lines[2])["status"], "密匙被错误修改");
  const auto good = nlohmann::json::parse(decoded.lines[0]);
  // The status "no" means the key was read without complaint. The data index and seeds from the
  // request are not part of the answer.
  EXPECT_EQ(good, (nlohmann::json{{"status", "no"},
                                  {"palette", 12},
                                  {"name", "小猫 ^"},
                                  {"map", MapJson(map)},
                                  {"reserved", 0}}));
  const auto refused = nlohmann::json::parse(decoded.lines[1]);
  // A refused key still answers with all five members, holding -1, an empty name and null, so a
  // reader can use one shape for both outcomes.
  EXPECT_EQ(refused, (nlohmann::json{{"status", "非密匙或密匙串不完整"},
                                     {"palette", -1},
                                     {"name", ""},
                                     {"map", nullptr},
                                     {"reserved", -1}}));
}

TEST_F(KeysTool, BadLinesGetAnErrorAndTheRestStillRun) {
  // No seed is given here, so the last line is only decoded below and not compared with an exact
  // key.
  nlohmann::json good = {
      {"palette", 1}, {"name", "a"}, {"map", MapJson(keytest::FilledPicture(0))}, {"dataIndex", 0}};
  nlohmann::json wrongPalette = good;
  wrongPalette["palette"] = 256;
  nlohmann::json shortMap = good;
  shortMap["map"].erase(0);
  nlohmann::json badSeed = good;
  badSeed["seed"] = {1};
  // Names the game's field would never take: a tab (a line break once shifted) and U+FFFF (a
  // NUL once shifted).
  nlohmann::json tab = good;
  tab["name"] = "a\tb";
  nlohmann::json wrapsToNul = good;
  wrapsToNul["name"] = "\uFFFF";
  // The order fixes the indexes used below: 0 is cut-off JSON, 1 the palette of 256, 2 the map
  // lacking its first element, 3 the single seed, 4 bytes that are not UTF-8, 5 the tab, 6 the
  // U+FFFF name and 7 the good request.
  const std::string input = "{\n" + wrongPalette.dump() + "\n" + shortMap.dump() + "\n" +
                            badSeed.dump() + "\n\xFF\xFE\n" + tab.dump() + "\n" +
                            wrapsToNul.dump() + "\n" + good.dump() + "\n";
  const KeysToolRun run = RunTool("encode", input);
  // One failed line is enough for exit code 1, even though the last line succeeds.
  EXPECT_EQ(run.exitCode, 1);
  ASSERT_EQ(run.lines.size(), 8u);
  EXPECT_EQ(nlohmann::json::parse(run.lines[5])["error"], "名字中含有无法保存的字符");
  EXPECT_EQ(nlohmann::json::parse(run.lines[6])["error"], "名字中含有无法保存的字符");
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // With exceptions turned off, output that is not JSON comes back as a discarded value. The
    // object check then fails with the line's index in the trace instead of a throw ending the
    // test.
    const auto error = nlohmann::json::parse(run.lines[i], nullptr, false);
    ASSERT_TRUE(error.is_object());
    EXPECT_TRUE(error.contains("error"));
  }
  EXPECT_EQ(nlohmann::json::parse(run.lines[1])["error"], "调色板编号超出密匙范围");
  EXPECT_EQ(KeyManager::Decode(run.lines[7]).status, "no");
}

TEST_F(KeysTool, BrokenBytesStillGiveValidJson) {
  // A name field of invalid UTF-8 decodes to replacement characters, and the line is still JSON.
  // A key of five fields, without the check, which the broken bytes would not match.
  const std::string key =
      keytest::WithoutCheck(KeyManager::Encode(0, "n", keytest::FilledPicture(1), 0, {2, 3}).key);
  std::string broken = key;
  // The position just after the second separator is the start of the name field, so the broken
  // bytes land in front of the name's own letter.
  broken.insert(key.find('^', key.find('^') + 1) + 1, "\xC3\x28\xFF");
  const KeysToolRun run = RunTool("decode", broken + "\n" + std::string(1 << 20, '\xFF') + "\n");
  ASSERT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.lines.size(), 2u);
  const auto read = nlohmann::json::parse(run.lines[0]);
  EXPECT_EQ(read["status"], "no");
  // Reading a name lowers each character by one. The bytes C3 and FF each become U+FFFD and then
  // U+FFFC, while 28, an opening parenthesis, becomes 27, an apostrophe. The stored letter comes
  // out as "n" again.
  EXPECT_EQ(read["name"], "\uFFFC'\uFFFCn");
  EXPECT_EQ(nlohmann::json::parse(run.lines[1])["status"], "非密匙或密匙串不完整");
}

TEST_F(KeysTool, LinksAndUnlinksLineByLine) {
  const std::string key = KeyManager::Encode(6, "狗", keytest::NoisePicture(8), 1, {3, 4}).key;
  const std::string form = KeyLink::FromKey(key).text;
  ASSERT_FALSE(form.empty());

  const KeysToolRun links = RunTool("link", key + "\nnot a key\n");
  EXPECT_EQ(links.exitCode, 1);  // a line without a link
  ASSERT_EQ(links.lines.size(), 2u);
  EXPECT_EQ(links.lines[0], form);
  EXPECT_EQ(nlohmann::json::parse(links.lines[1])["error"], "非密匙或密匙串不完整");

  const KeysToolRun based = RunKeysTool("link https://tessera.example/play", key + "\n");
  ASSERT_EQ(based.exitCode, 0);
  ASSERT_EQ(based.lines.size(), 1u);
  // An address given after the command is put in front of the bare form with a "#" between them;
  // without one, as above, the bare form is the whole line.
  EXPECT_EQ(based.lines[0], "https://tessera.example/play#" + form);

  std::string damaged = form;
  // Choosing "B" when the character is already "A" makes sure that the text really changes.
  damaged[50] = damaged[50] == 'A' ? 'B' : 'A';
  // Both a full link and its bare form are accepted, and the damaged third line does not stop the
  // first two from being answered.
  const KeysToolRun keys = RunTool("unlink", based.lines[0] + "\n" + form + "\n" + damaged + "\n");
  EXPECT_EQ(keys.exitCode, 1);
  ASSERT_EQ(keys.lines.size(), 3u);
  EXPECT_EQ(keys.lines[0], key);
  EXPECT_EQ(keys.lines[1], key);
  EXPECT_EQ(nlohmann::json::parse(keys.lines[2])["error"], "密匙被错误修改");
}

}  // namespace
