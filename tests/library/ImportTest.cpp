// Importing a friend's key from the clipboard with the library's import button: every refusal
// and its toast, the announcement, the aligned lists, and clipboard text of any kind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "content/Tips.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "keys/KeyImport.h"
#include "keys/KeyLink.h"
#include "keys/Utf.h"
#include "scenes/Theme.h"
#include "tests/keys/KeyTestSupport.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/KeysTool.h"
#include "tests/support/SavedLibrary.h"

namespace {

using namespace libtest;

// The key with one of its fields changed, as a careless copy or an edit would leave it.
std::string WithField(const std::string& key, int field, const std::u16string& value) {
  std::vector<std::u16string> fields = keytest::Fields(Utf::ToUtf16(key));
  fields[field] = value;
  return Utf::ToUtf8(keytest::Join(fields));
}

// The key cut after its fourth field.
std::string FourFields(const std::string& key) {
  std::vector<std::u16string> fields = keytest::Fields(Utf::ToUtf16(key));
  fields.resize(4);
  return Utf::ToUtf8(keytest::Join(fields));
}

// The key with a byte that cannot start a UTF-8 character in the middle of its picture.
std::string WithStrayByte(const std::string& key) {
  std::vector<std::u16string> fields = keytest::Fields(Utf::ToUtf16(key));
  std::string out;
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += '^';
    std::string field = Utf::ToUtf8(fields[i]);
    if (i == 3) field.insert(field.size() / 2 / 3 * 3, "\x80");
    out += field;
  }
  return out;
}

// The key's whole link, as a friend's message carries it.
std::string AsLink(const std::string& key) {
  return "https://tessera.example/#" + KeyLink::FromKey(key).text;
}

std::string Changed(std::string text, size_t at) {
  text[at] = text[at] == 'A' ? 'B' : 'A';
  return text;
}

// A palette colour as the announcement writes it: RRGGBB of the palette's table, then FF.
std::string Hex(int palette, int colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", BuiltInPalettes()[palette].colors[colour]);
  return std::string(buf) + "FF";
}

bool IsDrawTip(const std::string& text) {
  const auto& tips = BuiltInDrawTips();
  return std::find(tips.begin(), tips.end(), text) != tips.end();
}

class Import : public ::testing::Test {
 protected:
  // The player's own drawing (saved twice, so its first key is in its history) and one entry
  // in the library whose key was renewed once.
  void SetUp() override {
    ownOld = Key(2, "我的画", Picture({5}), KeySeeds{1, 2});
    own = Key(2, "我的画", Picture({6}), KeySeeds{1, 3});
    entryOld = Key(4, "朋友的", Picture({0, 7}), KeySeeds{5, 6});
    entry = Key(4, "朋友的", Picture({0, 8}), KeySeeds{5, 7});
    nlohmann::ordered_json drawings = nlohmann::ordered_json::array();
    drawings.push_back(Vessel("我的画", own, {ownOld}));
    file = LibraryFile({{"朋友的", entry, 300, "{\"s\":1}", {entryOld}}}, drawings);
    OpenLibrary(h, file);
    // As the load left them: the entry's board moved out into its own file.
    files = saved::LibraryFiles(h.dataDir());
  }

  void Paste(const std::string& text) {
    h.backend().SetClipboardText(text);
    h.Tap("ImportButton");
  }

  Harness h;
  std::string own, ownOld, entry, entryOld, file;
  std::map<std::string, std::string> files;
};

TEST_F(Import, EveryRefusalShowsItsToastAndChangesNothing) {
  const std::string fresh = Key(3, "新画", Picture({1, 1}), KeySeeds{9, 9});
  struct Case {
    const char* what;
    std::string text;
    std::string toast;  // empty: one of the drawing tips
  };
  const std::vector<Case> cases = {
      {"an empty clipboard", "", "剪贴板是空的"},
      {"nothing but spaces", " \n\t ", "剪贴板是空的"},
      {"a chat message", "晚上一起吃饭吗", "非密匙或密匙串不完整"},
      {"four fields only", FourFields(fresh), "非密匙或密匙串不完整"},
      {"a three-character seed field", WithField(fresh, 0, u"\u4E01\u4E02\u4E03"), "非密匙"},
      {"a letter in the picture", WithField(fresh, 3, keytest::Repeat(u'A', 96)), "非密匙"},
      {"a picture cut short", WithField(fresh, 3, keytest::Repeat(u'\u4E00', 95)),
       "密匙被错误修改"},
      {"the player's drawing", own, ""},
      {"an older key of the player's drawing", ownOld, ""},
      {"a key already in the library", entry, "这幅画已经在拼图库里了"},
      // The duplicate checks look at the fields of the picture, not at what follows them.
      {"the player's drawing with a field added", own + "^extra", ""},
      {"the player's older key without its check", keytest::WithoutCheck(ownOld), ""},
      {"a library key with a field added", entry + "^x", "这幅画已经在拼图库里了"},
      {"a library key without its check", keytest::WithoutCheck(entry), "这幅画已经在拼图库里了"},
      {"a library key with an empty fifth field", WithField(keytest::WithoutCheck(entry), 4, u""),
       "这幅画已经在拼图库里了"},
      {"an older library key with another fifth field",
       WithField(keytest::WithoutCheck(entryOld), 4, u"\u4E42"), "这幅画已经在拼图库里了"},
      {"an older key of a library entry", entryOld, "这幅画已经在拼图库里了"},
      {"the first palette this game lacks", Key(10, "新版", Picture({1})), "游戏版本低于对方"},
      {"the last palette a key can name", Key(255, "新版", Picture({1})), "游戏版本低于对方"},
      // A link is its key in another form: the same answers, and its own for a damaged one.
      {"the player's drawing as a link", AsLink(own), ""},
      {"a library key as a link", AsLink(entry), "这幅画已经在拼图库里了"},
      {"a link with a changed character", Changed(AsLink(fresh), 70), "密匙被错误修改"},
      {"a link cut short", AsLink(fresh).substr(0, 90), "非密匙或密匙串不完整"},
      {"a link from a newer game", "https://tessera.example/#2" + AsLink(fresh).substr(27),
       "游戏版本低于对方"},
  };
  ASSERT_EQ(BuiltInPalettes().size(), 10u) << "the palette cases assume ten palettes";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Paste(c.text);
    if (c.toast.empty())
      EXPECT_TRUE(IsDrawTip(ToastText())) << ToastText();
    else
      EXPECT_EQ(ToastText(), c.toast);
    EXPECT_EQ(Data().entries.size(), 1u);
    EXPECT_EQ(columns::FillInStates(Data()), std::vector<std::string>{"{\"s\":1}"});
    EXPECT_EQ(columns::FillInProgress(Data()), std::vector<int>{300});
    EXPECT_EQ(Data().entries[0].key, entry);
    EXPECT_EQ(DataIndex(), -1);
    EXPECT_EQ(LineIndices(h), std::vector<int>{0});
    EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files) << "the library files were rewritten";
  }
}

// The import button calls for a press only when the card's verdict says the text would come in.
TEST_F(Import, TheImportButtonDimsWhenTheCardSaysWhyNot) {
  const std::string fresh = Key(3, "新画", Picture({1, 1}), KeySeeds{9, 9});
  const auto face = [&] { return h.Get("ImportButton").GetComponent<UI::Image>()->color; };
  const struct {
    const char* what;
    std::string text;
    bool ready;
  } cases[] = {
      {"an empty clipboard", "", false},   {"a chat message", "晚上好", false},
      {"a friend's new key", fresh, true}, {"a key already in", entry, false},
      {"one of my drawings", own, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    h.backend().SetClipboardText(c.text);
    h.Step(2.1f);  // the card looks at the clipboard every 121 frames
    EXPECT_EQ(face(), c.ready ? theme::kCoral : theme::kDisabled);
  }
  // Imported, the same key is in the library: the button calms down at once.
  Paste(fresh);
  EXPECT_EQ(face(), theme::kDisabled);
}

TEST_F(Import, APastedLinkComesInAsItsKey) {
  const std::string fresh = Key(3, "链接画", Picture({1, 2}), KeySeeds{9, 10});
  // Words after the link cannot be told from a damaged link: refused, nothing added.
  Paste(AsLink(fresh) + " 好看吗");
  EXPECT_EQ(ToastText(), "非密匙");
  EXPECT_EQ(Data().entries.size(), 1u);

  // Words before the address are not part of the link.
  Paste("看看这个 \n" + AsLink(fresh) + "\n");
  ASSERT_EQ(Data().entries.size(), 2u);
  // The library keeps the key itself, so the duplicate checks and the puzzles read it as always.
  EXPECT_EQ(Data().entries[1].key, fresh);
  EXPECT_EQ(Data().entries[1].name, "链接画");
  EXPECT_EQ(LineIndices(h), (std::vector<int>{1, 0}));
  // And the key pasted after its link is the same picture.
  Paste(fresh);
  EXPECT_EQ(ToastText(), "这幅画已经在拼图库里了");
  EXPECT_EQ(Data().entries.size(), 2u);
}

TEST_F(Import, AnImportThatCannotBeSavedIsTakenBackAndSaysSo) {
  const std::string fresh = Key(3, "新来的画", Picture({1, 1}), KeySeeds{9, 9});
  for (const Storage::Faults& fault : {Storage::Faults{Storage::Step::None, true},
                                       Storage::Faults{Storage::Step::None, false, true},
                                       Storage::Faults{Storage::Step::Rename}}) {
    Storage::faults = fault;
    Paste(fresh);
    Storage::faults = {};
    EXPECT_EQ(ToastText(), "新来的画" + std::string(KeyImport::kNotSavedTip));
    EXPECT_EQ(Data().entries.size(), 1u);
    EXPECT_EQ(columns::FillInStates(Data()).size(), 1u);
    EXPECT_EQ(columns::FillInProgress(Data()).size(), 1u);
    EXPECT_EQ(DataIndex(), -1);
    EXPECT_EQ(LineIndices(h), std::vector<int>{0});
    EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files);
  }
  // The same key comes in once the disk takes it: nothing of the failed try was left behind.
  Paste(fresh);
  EXPECT_EQ(Data().entries.size(), 2u);
  EXPECT_EQ(LineIndices(h), (std::vector<int>{1, 0}));
  const auto saved = nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
  EXPECT_EQ(saved["jigsawData"][1]["key"], fresh);
}

TEST_F(Import, TheNewEntryIsAnnouncedInItsDominantColour) {
  struct Case {
    int palette;
    std::string name;
    Grid2<int> picture;
    int colour;         // the announced palette colour
    std::string shown;  // the name as announced
  };
  const std::vector<Case> cases = {
      {3, "abcd", Picture({3, 0, 20, 0, 20, 5}), 2, "abcd"},  // a tie goes to the lower index
      {5, "abcdef", Picture({0, 0, 0, 0, 1, 2}), 5, "abcdef"},
      {0, "小猫咪咪", Picture({}), 0, "小猫咪咪"},  // nothing painted: colour 0
      // A longer name is cut at a whole character and ends in an ellipsis.
      {9, "小猫咪咪咪咪咪", Picture({9, 9, 9, 9, 9, 9}), 0, "小猫咪咪咪…"},
      {7, "<color=#FF0000FF>x</color>", Picture({0, 4}), 1, "<colo…"},
      {2, "🐱猫🐱猫🐱猫🐱", Picture({1}), 0, "🐱猫🐱猫🐱…"},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    Paste(Key(c.palette, c.name, c.picture, KeySeeds{static_cast<int>(i) + 20, 4}));
    const std::string paletteName = BuiltInPalettes()[c.palette].name;
    EXPECT_EQ(ToastText(), "新画「<color=#" + Hex(c.palette, c.colour) + ">" +
                               UI::Text::EscapeRichText(c.shown) + "</color>」已加入拼图库，用" +
                               paletteName + "色板");
    // What the player reads: the name's characters as they are, markup included, in quotes,
    // and the palette named as one.
    EXPECT_EQ(Shown(*ShowTip::Instance->text),
              "新画「" + c.shown + "」已加入拼图库，用" + paletteName + "色板");
    EXPECT_EQ(Data().entries.back().name, c.name);
  }
  EXPECT_EQ(Data().entries.size(), 1 + cases.size());
}

TEST_F(Import, AMarkupNameShowsLiterallyOnItsLine) {
  const std::string name = "<color=#FF0000FF>红</color><b>粗</b>";
  Paste(Key(1, name));
  h.Frame();
  UI::Text& label = *Line(h, 1)->text;
  // Whole, or cut after a whole character with "…" when it is too long for the line.
  std::string shown = Shown(label);
  const std::string ellipsis = "…";
  if (shown.size() > ellipsis.size() &&
      shown.compare(shown.size() - ellipsis.size(), ellipsis.size(), ellipsis) == 0) {
    shown.resize(shown.size() - ellipsis.size());
    EXPECT_GE(shown.size(), 8u);
    EXPECT_EQ(name.compare(0, shown.size(), shown), 0) << Shown(label);
  } else {
    EXPECT_EQ(shown, name);
  }
  label.UpdateGeometry();
  ASSERT_GT(label.quadCount(), 0);
  for (const Vertex& v : label.vertices())
    EXPECT_NE(Int3(v.r, v.g, v.b), Int3(255, 0, 0)) << "part of the name turned red";
}

// The import rules select the entry they add, with or without a list on the screen to show it;
// an import that cannot be saved leaves the selection where it was.
TEST_F(Import, TheImportSelectsTheEntryItAddsAndAFailedOneKeepsTheSelection) {
  DataManager& dm = *DataManager::Instance;
  dm.dataIndex = 0;
  const KeyCheck first = KeyImport::Check(dm, Key(3, "一", Picture({1, 2}), KeySeeds{9, 1}));
  ASSERT_TRUE(first.accepted()) << first.tip;
  Storage::faults = Storage::Faults{Storage::Step::Write};
  EXPECT_EQ(KeyImport::Append(dm, first), -1);
  Storage::faults = {};
  EXPECT_EQ(dm.dataIndex, 0);
  EXPECT_EQ(Data().EntryCount(), 1);

  EXPECT_EQ(KeyImport::Append(dm, first), 1);
  EXPECT_EQ(dm.dataIndex, 1);
  const KeyCheck second = KeyImport::Check(dm, Key(3, "二", Picture({2, 1}), KeySeeds{9, 2}));
  ASSERT_TRUE(second.accepted()) << second.tip;
  EXPECT_EQ(KeyImport::Append(dm, second), 2);
  EXPECT_EQ(dm.dataIndex, 2);
  EXPECT_EQ(Data().entries[2].name, "二");
}

TEST(ImportFirst, TheThreeListsStayAlignedFromTheFirstImport) {
  Harness h;
  h.Load("Library");  // no file yet: the library starts empty
  EXPECT_TRUE(ActiveSelf("EmptyHint"));
  const std::string key = Key(2, "第一幅");
  h.backend().SetClipboardText(key);
  h.Tap("ImportButton");

  EXPECT_EQ(Data().entries.size(), 1u);
  EXPECT_EQ(columns::FillInStates(Data()), std::vector<std::string>{""});
  EXPECT_EQ(columns::FillInProgress(Data()), std::vector<int>{0});
  EXPECT_EQ(Harness::LogCount("dataIndex 1"), 1) << "the index one past the entry is logged";
  EXPECT_EQ(DataIndex(), 0) << "the list selects the new entry";
  EXPECT_FALSE(ActiveSelf("EmptyHint"));

  const auto stored = nlohmann::json::parse(saved::LibraryText(h.dataDir()));
  EXPECT_EQ(stored["jigsawData"],
            nlohmann::json::parse(R"([{"name":"第一幅","oldeList":[],"key":")" + key + "\"}]"));
  EXPECT_EQ(stored["outlineData"], nlohmann::json::array({""}));
  EXPECT_EQ(stored["completeness"], nlohmann::json::array({0}));
}

// Feeds one picture to the tessera-keys tool, the way another build of the game would make its
// key, and returns the key it prints.
std::string ToolKey(const nlohmann::json& picture) {
  const KeysToolRun run = RunKeysTool("encode", picture.dump() + "\n");
  EXPECT_EQ(run.exitCode, 0);
  return run.lines.empty() ? std::string() : run.lines[0];
}

TEST(ImportTool, KeysFromTheKeyToolComeIn) {
  ASSERT_TRUE(std::filesystem::exists(std::string(TESSERA_BINARY_DIR) + "/tessera-keys"))
      << "build the tessera-keys target";
  // A picture mostly of colour 4, with a random seed: the tool draws its own.
  nlohmann::json columns = nlohmann::json::array();
  for (int x = 0; x < 16; ++x) {
    nlohmann::json column = nlohmann::json::array();
    for (int y = 0; y < 16; ++y)
      column.push_back(y < 10 ? 4 : (x + y) % 7 - 1);
    columns.push_back(column);
  }
  const std::string key =
      ToolKey({{"palette", 8}, {"name", "沙丘"}, {"map", columns}, {"dataIndex", 17}});
  ASSERT_FALSE(key.empty());

  Harness h;
  h.Load("Library");
  h.backend().SetClipboardText(key);
  h.Tap("ImportButton");
  EXPECT_EQ(ToastText(), "新画「<color=#" + Hex(8, 4) + ">沙丘</color>」已加入拼图库，用沙漠色板");
  ASSERT_EQ(Data().entries.size(), 1u);
  EXPECT_EQ(Data().entries[0].key, key);
}

TEST(ImportClipboard, AnyTextGetsAToastAndNeverAStall) {
  Harness h;
  h.Load("Library");
  const std::string key = Key(6, "复古");
  struct Case {
    const char* what;
    std::string text;
    std::string toast;
  };
  const std::vector<Case> cases = {
      {"a megabyte of letters", std::string(1 << 20, 'x'), "非密匙"},
      {"a megabyte of separators", std::string(1 << 20, '^'), "非密匙"},
      {"a key with a name of twenty thousand characters", Key(1, std::string(20000, 'n')),
       "非密匙"},
      {"bytes that are not UTF-8", "\xFF\xFE^\x80^\xC3^^", "非密匙"},
      {"a stray byte inside the picture", WithStrayByte(key), "非密匙"},
      {"a NUL in the seed field", std::string("\0\0^x^y^z^w", 10), "非密匙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h.backend().SetClipboardText(c.text);
    h.Tap("ImportButton");
    EXPECT_EQ(ToastText(), c.toast);
    h.Step(2.1f);  // the clipboard card looks at it too
    EXPECT_TRUE(Data().entries.empty());
  }
  // A key from a writer without the check, whose name holds a byte that is not UTF-8: memory
  // and file hold the same text, so the same paste is refused now and after a restart.
  std::string strayName = keytest::WithoutCheck(Key(6, "坏字节"));
  strayName.insert(strayName.find('^', strayName.find('^') + 1) + 1, "\xC0");
  h.backend().SetClipboardText(strayName);
  h.Tap("ImportButton");
  ASSERT_EQ(Data().entries.size(), 1u);
  EXPECT_EQ(Data().entries[0].name, "\uFFFC坏字节");
  LibraryRecord reread;
  ASSERT_TRUE(reread.OverwriteFromJson(h.ReadDataFile("KeysData0.json"), nullptr));
  EXPECT_EQ(columns::Pictures(reread), columns::Pictures(Data()));
  h.Tap("ImportButton");
  EXPECT_EQ(ToastText(), "这幅画已经在拼图库里了");
  Data().entries = reread.entries;
  h.Tap("ImportButton");
  EXPECT_EQ(ToastText(), "这幅画已经在拼图库里了");
  Data().entries.clear();

  // What chat programs put around a key does not keep it out, and is not stored.
  h.backend().SetClipboardText("  \r\n" + key + "\r\n");
  h.Tap("ImportButton");
  ASSERT_EQ(Data().entries.size(), 1u);
  EXPECT_EQ(Data().entries[0].key, key);
  h.backend().SetClipboardText(key + "\n");
  h.Tap("ImportButton");
  EXPECT_EQ(ToastText(), "这幅画已经在拼图库里了");
  EXPECT_EQ(Data().entries.size(), 1u);
}

TEST(ImportClipboard, TheCardSaysWhatTheImportWouldRead) {
  Harness h;
  const std::string mine = Key(2, "自己的");
  nlohmann::ordered_json drawings = nlohmann::ordered_json::array();
  drawings.push_back(Vessel("自己的", mine));
  OpenLibrary(h, LibraryFile({}, drawings));
  UI::Text& card = *h.Get("ClipboardText").GetComponent<UI::Text>();
  EXPECT_EQ(card.text, "剪贴板是空的");

  const std::string friendKey = Key(3, "<b>晚霞里的小房子</b>");
  struct Case {
    std::string clipboard;
    std::string says;
  };
  const std::vector<Case> cases = {
      {friendKey, "来自晚霞的「" + UI::Text::EscapeRichText("<b>晚霞里的") + "…」，点导入"},
      {mine, "「自己的」是你自己的画"},
      {Key(10, "新"), "「新」要更新游戏才能打开"},
      {WithField(friendKey, 3, keytest::Repeat(u'\u4E00', 95)), "剪贴板里的密匙被改动过了"},
      {std::string(1 << 20, '^'), "剪贴板里没有密匙"},
      {"晚上一起吃饭吗", "剪贴板里没有密匙"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    h.backend().SetClipboardText(c.clipboard);
    h.Step(2.1f);  // within 121 frames
    EXPECT_EQ(card.text, c.says);
  }
  // Looking never logs the decoder's line for text that is not a key at all.
  EXPECT_EQ(Harness::LogCount("codes.Length < 5    非密匙或密匙串不完整"), 0);

  h.backend().SetClipboardText(friendKey);
  h.Tap("ImportButton");
  EXPECT_EQ(card.text, "「" + UI::Text::EscapeRichText("<b>晚霞里的") + "…」已经在拼图库里了")
      << "the card looks again at once after an import";

  // Beside the heading the label shows the clipboard's text itself: its start, on one line,
  // with markup shown literally.
  UI::Text& raw = *h.Get("ClipboardRaw").GetComponent<UI::Text>();
  const struct {
    std::string clipboard, shows;
  } texts[] = {
      {"晚上\n一起<color=red>吃饭</color>吗",
       UI::Text::EscapeRichText("晚上 一起<color=red>吃饭</color>吗")},
      {std::string(1 << 20, 'k'), std::string(39, 'k') + "…"},
      {"", ""},
  };
  for (const auto& t : texts) {
    h.backend().SetClipboardText(t.clipboard);
    h.Step(2.1f);
    EXPECT_EQ(raw.text, t.shows);
  }
}

}  // namespace
