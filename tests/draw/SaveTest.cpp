// Saving and leaving in the real editor: the checks in their order, the key on the clipboard
// and in the save file, saving again, and names the key cannot carry.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "draw/SaveButton.h"
#include "draw/SaveCheck.h"
#include "engine/Storage.h"
#include "engine/ui/Button.h"
#include "keys/KeyImport.h"
#include "scenes/LoadScene.h"
#include "tests/draw/EditorTestSupport.h"
#include "tests/support/KeysTool.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Find;

nlohmann::json DecodeWithTool(const std::string& key) {
  return DecodeWithKeysTool(key);
}
nlohmann::json MapJson(const Grid2<int>& map) {
  return PictureJson(map);
}

// The helpers look things up again at each call, so they stay usable after OpenEditor. Save() is a
// tap on the button itself, which means the button's lock counts: after a successful save the next
// one needs a second of stepped time first.
class SaveTest : public EditorTest {
 protected:
  UI::Button& saveButton() { return Find<UI::Button>("SaveButton"); }
  std::string clipboard() { return h.backend().GetClipboardText(); }
  void Save() { h.Tap("SaveButton"); }
};

// One drawing is already in the bank, so the new picture must take index 1 and leave entry 0 in
// place. The strokes leave three kinds of cell to encode: colour 4 in the first row, colour 1 from
// the flood, and one erased cell at (1, 0).
TEST_F(SaveTest, ANewPictureBecomesAKeyOnTheClipboardAndInTheBank) {
  AddDrawing(0, "旧画", Blank());
  OpenEditor();
  ASSERT_EQ(dataIndex(), 1);
  Swatch(4);
  Stroke({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
  h.Tap("Buket");
  Swatch(1);
  Paint(15, 15);
  // The flood spreads over time, so it gets time to finish before the tool changes and the eraser
  // opens its cell.
  h.Step(20.0f);
  h.Tap("Eraser");
  Paint(1, 0);
  h.Tap("Brush");
  Name("小猫 ^_^");
  // Taken before the press, so the key is compared with what was on the board and not with what
  // saving may have left there.
  const Grid2<int> drawn = picture();
  Save();
  EXPECT_EQ(tip(), "保存成功  密匙已复制到剪贴板");

  const std::string key = clipboard();
  const nlohmann::json read = DecodeWithTool(key);
  EXPECT_EQ(read["status"], "no");
  EXPECT_EQ(read["palette"], 3);
  EXPECT_EQ(read["name"], "小猫 ^_^");
  EXPECT_EQ(read["map"], MapJson(drawn));

  const auto file = nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
  ASSERT_EQ(file["drawData"].size(), 2u);
  EXPECT_EQ(file["drawData"][1]["key"], key);
  EXPECT_EQ(file["drawData"][1]["name"], "小猫 ^_^");
  EXPECT_TRUE(file["drawData"][1]["oldeList"].empty());
  // The log carries the key, a newline and then the data folder's path. A count of exactly 1 rules
  // out both a missing entry and a doubled one.
  EXPECT_EQ(h.LogCount(key + "\n" + h.dataDir() + "/"), 1);

  // The message and the locked button last one second.
  EXPECT_FALSE(saveButton().interactable);
  h.Step(1.0f);
  EXPECT_EQ(tip(), "");
  EXPECT_TRUE(saveButton().interactable);
}

TEST_F(SaveTest, ChecksRunInOrderAndOnlyTheFirstFailureShows) {
  OpenEditor();
  struct Case {
    const char* name;  // typed into the field, nullptr for none
    bool paint;
    std::string tip;
  };
  // The rows overlap failures to prove the order. With neither name nor paint, the missing name is
  // reported; "a]b" on an empty board reports the bracket; only a valid name gets as far as the
  // empty-board check.
  const Case cases[] = {
      {nullptr, false, "先给这幅画起个名字"},    {nullptr, true, "先给这幅画起个名字"},
      {"a]b", false, "名字里不能有“]”"},         {"a]b", true, "名字里不能有“]”"},
      {"猫", false, "画板还是空的，先画点什么"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tip);
    OpenEditor();
    if (c.name) Name(c.name);
    if (c.paint) Paint(3, 3);
    Save();
    EXPECT_EQ(tip(), c.tip);
    // A refusal leaves the button pressable: a second press at once answers again, and its
    // message gets its full second.
    EXPECT_TRUE(saveButton().interactable);
    // The second press comes at 0.5 s. The first press's clearing would fall at 1.0 s, yet the
    // text must still stand at 1.3 s; the second's own clearing falls at 1.5 s, so at 1.6 s it is
    // gone.
    h.Step(0.5f);
    AudioSource& sound = *Find<SaveButton>("SaveButton").audioSource;
    // Silenced first, so that a playing source can only come from the second press.
    sound.Stop();
    Save();
    EXPECT_EQ(tip(), c.tip);
    EXPECT_TRUE(sound.isPlaying()) << "the second press is heard";
    h.Step(0.8f);
    EXPECT_EQ(tip(), c.tip) << "the first press's clearing does not cut the second short";
    h.Step(0.3f);
    EXPECT_EQ(tip(), "");
    EXPECT_TRUE(DataManager::Instance->data->drawData.empty());
    EXPECT_EQ(clipboard(), "");
  }
}

TEST_F(SaveTest, SavingTwiceKeepsOneEntryWithTheOlderKeyInItsHistory) {
  OpenEditor();
  Paint(2, 2);
  Name("twice");
  Save();
  const std::string first = clipboard();
  // Waits out the lock that follows a success; without it the second tap would meet a disabled
  // button and both keys would be the same.
  h.Step(1.0f);
  Paint(3, 3);
  Save();
  const std::string second = clipboard();
  ASSERT_NE(first, second);
  const auto& drawings = DataManager::Instance->data->drawData;
  ASSERT_EQ(drawings.size(), 1u);
  EXPECT_EQ(drawings[0].key, second);
  EXPECT_EQ(drawings[0].history, (std::vector<std::string>{first}));
  const auto file = nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
  EXPECT_EQ(file["drawData"][0]["oldeList"][0], first);
}

TEST_F(SaveTest, ASaveThatDoesNotReachTheDiskSaysSoAndKeepsThePictureOpen) {
  // Most rows inject a fault into Storage. The folder row leaves the faults empty and puts a real
  // directory at the save path, so there the file system itself refuses.
  struct Case {
    const char* what;
    Storage::Faults faults;
    bool folderAtThePath = false;
  };
  const Case cases[] = {
      {"a full disk", {Storage::Step::None, true}},
      {"a read-only folder", {Storage::Step::None, false, true}},
      {"a folder where the save file belongs", {}, true},
      {"creating the temporary file", {Storage::Step::Open}},
      {"writing", {Storage::Step::Write}},
      {"flushing", {Storage::Step::Flush}},
      {"closing", {Storage::Step::Close}},
      {"renaming", {Storage::Step::Rename}},
  };
  AddDrawing(2, "旧画", Blank());
  // The baseline for all sixteen rounds (eight failures, each with a new and a reopened picture):
  // every round has to end with the file equal to this text.
  const std::string fileBefore = h.ReadDataFile("KeysData0.json");
  const std::string path = h.dataDir() + "/KeysData0.json";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new picture and a saved one opened again: the bank keeps neither change.
    for (const int opened : {-1, 0}) {
      OpenEditor(opened);
      Paint(6, 6);
      Paint(7, 7);
      Name("新名字");
      const Grid2<int> drawn = picture();
      const std::string typed = name();
      // A marker that no save produces, so a clipboard touched by the failed save shows up.
      h.backend().SetClipboardText("what was there");
      if (c.folderAtThePath) {
        // A directory cannot be created while a file holds the same name.
        std::filesystem::remove(path);
        std::filesystem::create_directory(path);
      }
      // The faults are shared static state. They cover just this one press and are cleared before
      // the checks, since the retry below has to reach the disk.
      Storage::faults = c.faults;
      Save();
      Storage::faults = {};
      EXPECT_EQ(tip(), savetext::kSaveFailed);
      EXPECT_EQ(clipboard(), "what was there");
      // The size is 1 in both rounds: a new picture's entry must be taken back out, and a reopened
      // one must get its old name and empty history back.
      ASSERT_EQ(DataManager::Instance->data->drawData.size(), 1u);
      EXPECT_EQ(DataManager::Instance->data->drawData[0].name, "旧画");
      EXPECT_TRUE(DataManager::Instance->data->drawData[0].history.empty());
      if (c.folderAtThePath) {
        EXPECT_TRUE(std::filesystem::is_directory(path));
        std::filesystem::remove(path);
        h.WriteDataFile("KeysData0.json", fileBefore);
      } else {
        EXPECT_EQ(h.ReadDataFile("KeysData0.json"), fileBefore);
      }
      // The picture and its name are still there, and the failure stays readable for a while.
      EXPECT_EQ(picture(), drawn);
      EXPECT_EQ(name(), typed);
      // A failure stays up longer than the one second of a success, but the button is free again
      // by then, so the user can retry while still reading it.
      h.Step(1.0f);
      EXPECT_TRUE(saveButton().interactable);
      EXPECT_EQ(tip(), savetext::kSaveFailed);
      h.Step(2.0f);
      EXPECT_EQ(tip(), "");

      // Once the disk takes it, the same press saves it.
      Save();
      EXPECT_EQ(tip(), savetext::kSaved);
      const auto& drawings = DataManager::Instance->data->drawData;
      // A new picture is appended, giving 2 entries; a reopened one replaces entry 0, leaving 1.
      // back() is the saved entry in both cases.
      ASSERT_EQ(drawings.size(), opened < 0 ? 2u : 1u);
      EXPECT_EQ(drawings.back().key, clipboard());
      EXPECT_EQ(KeyManager::Decode(drawings.back().key).map, drawn);
      const auto file = nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
      EXPECT_EQ(file["drawData"].back()["key"], clipboard());
      if (opened < 0) {
        // Back to the one drawing for the next round.
        DataManager::Instance->data->drawData.pop_back();
        ASSERT_TRUE(DataManager::Instance->data->Save());
      } else {
        // The retry pushed the original key into the history, so history[0] rebuilds the old
        // record. The temporary is complete before the assignment overwrites the entry it reads
        // from.
        DataManager::Instance->data->drawData[0] = KeyRecord{"旧画", {}, drawings[0].history[0]};
        ASSERT_TRUE(DataManager::Instance->data->Save());
      }
      ASSERT_EQ(h.ReadDataFile("KeysData0.json"), fileBefore);
      h.Step(1.0f);
    }
  }
}

// Eighteen characters are typed and the field keeps the first twelve, which are 36 bytes in UTF-8.
// A name at that limit must still give a key short enough to import and come back whole.
TEST_F(SaveTest, TheNameFieldTakesWhatTheLibraryCanImport) {
  OpenEditor();
  Paint(3, 3);
  Name("一二三四五六七八九十壹贰叁肆伍陆柒捌");
  EXPECT_EQ(name(), "一二三四五六七八九十壹贰");
  Save();
  EXPECT_EQ(tip(), savetext::kSaved);
  const std::string key = clipboard();
  EXPECT_LE(key.size(), KeyImport::kMaxKeyBytes);
  EXPECT_EQ(KeyManager::Decode(key).name, "一二三四五六七八九十壹贰");
}

TEST_F(SaveTest, ReSavingAnOpenedPictureMovesItsOldKeyIntoTheHistory) {
  Grid2<int> map = Blank();
  map(4, 4) = 1;
  AddDrawing(2, "keep", map);
  // A copy, because saving replaces the key in the entry.
  const std::string old = DataManager::Instance->data->drawData[0].key;
  OpenEditor(0);
  Save();
  const auto& entry = DataManager::Instance->data->drawData.at(0);
  // Neither name nor picture was edited, and the new key still differs from the old one.
  EXPECT_NE(entry.key, old);
  EXPECT_EQ(entry.history, (std::vector<std::string>{old}));
  EXPECT_EQ(KeyManager::Decode(entry.key).map, map);
  EXPECT_EQ(DataManager::Instance->data->drawData.size(), 1u);
}

TEST_F(SaveTest, ANameTheKeyCannotCarryIsRefusedAndNothingIsLost) {
  AddDrawing(1, "safe", Blank());
  OpenEditor(0);
  Paint(5, 5);
  // U+D7FF becomes half of a surrogate pair when the key shifts it up by one.
  Name("\xED\x9F\xBF");
  // The board is painted and the name has no "]", so the character alone causes the refusal:
  // U+D7FF plus one is U+D800, which has no valid UTF-8 form.
  Save();
  EXPECT_EQ(tip(), "名字中含有无法保存的字符");
  EXPECT_EQ(clipboard(), "");
  const auto& entry = DataManager::Instance->data->drawData.at(0);
  EXPECT_EQ(entry.name, "safe");
  // "no" is the status a readable key decodes to, so the stored key is still intact.
  EXPECT_EQ(KeyManager::Decode(entry.key).status, "no");
  h.Step(1.0f);
  EXPECT_TRUE(saveButton().interactable);
}

TEST_F(SaveTest, AnIndexThatPointsNowhereSavesAsANewDrawing) {
  AddDrawing(1, "first", Blank());
  // Index 7 in a bank of one: the editor opens blank, and saving appends at index 1 and moves
  // dataIndex there.
  OpenEditor(7);
  EXPECT_EQ(picture(), Blank());
  Paint(1, 1);
  Name("lost?");
  Save();
  const auto& drawings = DataManager::Instance->data->drawData;
  ASSERT_EQ(drawings.size(), 2u);
  EXPECT_EQ(drawings[1].name, "lost?");
  EXPECT_EQ(dataIndex(), 1);
  EXPECT_EQ(tip(), "保存成功  密匙已复制到剪贴板");
}

TEST_F(SaveTest, ABankOfMoreThan256DrawingsStillSavesReadableKeys) {
  OpenBankServices();
  // This reference is used again after OpenEditor, so the test relies on the editor working on the
  // same record object.
  LibraryRecord& data = *DataManager::Instance->data;
  for (int i = 0; i < 300; ++i) {
    KeyRecord v;
    v.name = "d" + std::to_string(i);
    // The index goes into the key. The new drawing gets 300, which is more than one byte can hold
    // (0 to 255), and its key must still decode.
    v.key = KeyManager::Encode(0, v.name, Blank(), i).key;
    data.drawData.push_back(v);
  }
  ASSERT_TRUE(data.Save());
  OpenEditor();
  ASSERT_EQ(dataIndex(), 300);
  Paint(8, 8);
  Name("three hund");
  Save();
  ASSERT_EQ(data.drawData.size(), 301u);
  const DecodedKey read = KeyManager::Decode(data.drawData[300].key);
  EXPECT_EQ(read.status, "no");
  EXPECT_EQ(read.name, "three hund");
  EXPECT_EQ(read.map, picture());
}

}  // namespace
