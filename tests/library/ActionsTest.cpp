// The buttons that act on the selected entry: reset then renew, the two start buttons, passing
// a key on, and the selected entry's name on a puzzle screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/Tips.h"

#include "engine/Storage.h"
#include "engine/ui/Button.h"
#include "library/ClipboardLabels.h"
#include "library/ResetRenewButton.h"
#include "scenes/EntryNameLabel.h"
#include "scenes/LoadScene.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/SavedLibrary.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using namespace libtest;

// Plays the library screen through taps and time steps, then checks the outcome in the live
// record, in the saved KeysData0.json and in what the widgets show. A reset or a renewal takes two
// taps, ResetButton and then ConfirmButton, and isReset tells which of the two the button will do
// next. A renewal reads its key from the clipboard, so the clipboard must be filled before the
// first tap. The later tests follow the selected index into the puzzle scenes, the copy button and
// the name label, with small probe scenes for the paste and name labels.
std::string ActiveScene() {
  return SceneManager::Get().activeScene()->name();
}

bool Interactable(Harness& h, const char* name) {
  return h.Get(name).GetComponent<UI::Button>()->interactable;
}

ResetRenewButton& Reset(Harness& h) {
  return *h.Get("ResetButton").GetComponent<ResetRenewButton>();
}

// Which face the reset/renew button shows.
std::string Face() {
  // Equal states mean that both faces show or neither does. That gets a text of its own, so a
  // comparison with "reset" or "renew" fails with a readable reason.
  const bool reset = ActiveSelf("ResetUI"), renew = ActiveSelf("RenewUI");
  return reset == renew ? "both or neither" : reset ? "reset" : "renew";
}

const char* const kButtons[] = {"ResetButton", "StartButton", "StartJigsawButton"};

TEST(LibraryActions, TheButtonsWaitForTheFirstSelection) {
  Harness h;
  // The numbers given to Entries are the progress of each entry, in entry order, and 1000 is a
  // full board.
  OpenLibrary(h, LibraryFile(Entries({0, 0})));
  h.Step(1.0f);
  for (const char* b : kButtons)
    EXPECT_FALSE(Interactable(h, b)) << b;
  // A tap on a disabled button does nothing at all.
  h.Tap("StartButton");
  // Both signs are needed: isLoad shows that no scene change began, and the empty toast shows that
  // the handler did not run and refuse.
  EXPECT_FALSE(LoadScene::Instance->isLoad);
  EXPECT_EQ(ToastText(), "");

  h.Tap("JigsawLine1");
  for (const char* b : kButtons)
    EXPECT_TRUE(Interactable(h, b)) << b << " is enabled in the frame after the tap";

  // A scroll clears the selection but the buttons stay enabled, and say so.
  DataManager::Instance->dataIndex = -1;
  for (const char* b : kButtons) {
    SCOPED_TRACE(b);
    h.Tap(b);
    EXPECT_EQ(ToastText(), "先在列表里点选一幅画");
    EXPECT_FALSE(LoadScene::Instance->isLoad);
  }
  // The press on ResetButton without a selection was refused before it could switch the mode.
  EXPECT_EQ(Reset(h).isReset, true);
}

TEST(LibraryActions, ResetThenRenewKeepsTheEntryInItsPlace) {
  Harness h;
  std::vector<Entry> entries = Entries({0, 1010, 0});
  entries[1].name = "<b>粗体猫</b>";
  entries[1].state = "{\"cells\":[1,2]}";
  const std::string oldKey = entries[1].key;
  // Both puzzles put entry 1 at 1010, past the full 1000, so its line starts with the background
  // of a finished entry: 3 here, and 1 after the reset.
  OpenLibrary(h, WithColourClass(LibraryFile(entries), {0, 1010, 0}));
  h.Tap("JigsawLine1");
  EXPECT_EQ(BackgroundOf(h, 1), 3);

  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  // The toast keeps the first five characters of the name and adds an ellipsis. Markup characters
  // count towards the five, and the shortened name is escaped so that they appear as typed.
  EXPECT_EQ(ToastText(), UI::Text::EscapeRichText("<b>粗体…") + "的成绩已重置");
  EXPECT_EQ(Data().entries[1].fillIn.progress, 0);
  EXPECT_EQ(Data().entries[1].fillIn.state, "");
  const auto stored = nlohmann::json::parse(saved::LibraryText(h.dataDir()));
  // Both lists keep one slot per entry. The reset blanks slot 1 and does not remove it, because
  // the position is what ties a value to its entry.
  EXPECT_EQ(stored["completeness"], nlohmann::json::array({0, 0, 0}));
  EXPECT_EQ(stored["outlineData"], nlohmann::json::array({"", "", ""}));
  EXPECT_EQ(BackgroundOf(h, 1), 1) << "the line is no longer marked complete";
  EXPECT_FALSE(Reset(h).isReset);
  // The mode has already changed at the confirmation. The two steps sample the face at 0.2 and 0.3
  // seconds, on either side of its delay.
  h.Step(0.2f);
  EXPECT_EQ(Face(), "reset") << "the face follows a quarter second later";
  h.Step(0.1f);
  EXPECT_EQ(Face(), "renew");

  // A refused renewal shows its toast and leaves the button in renew mode.
  h.backend().SetClipboardText(oldKey);
  h.Tap("ResetButton");
  // The entry's own present key counts as a duplicate as well, so an entry cannot be renewed with
  // the key it already has.
  EXPECT_EQ(ToastText(), "这幅画已经在拼图库里了");
  EXPECT_FALSE(Reset(h).isReset);
  h.Step(0.3f);
  EXPECT_EQ(Face(), "renew");

  // Whatever the puzzles wrote since stays with the entry through the renewal.
  Data().entries[1].fillIn.progress = 420;
  Data().entries[1].fillIn.state = "{\"cells\":[3]}";
  const std::string newKey = Key(6, "换了新衣服的猫", Picture({0, 0, 40}), KeySeeds{77, 3});
  h.backend().SetClipboardText(newKey);
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  EXPECT_EQ(ToastText(), "换了新衣服…的密匙已更新");
  const KeyRecord& entry = Data().entries[1];
  EXPECT_EQ(entry.key, newKey);
  EXPECT_EQ(entry.name, "换了新衣服的猫");
  // The replaced key moves into the entry's history, which is what lets the import at the end of
  // this test still recognise it.
  EXPECT_EQ(entry.history, std::vector<std::string>{oldKey});
  EXPECT_EQ(Data().entries[1].fillIn.progress, 420);
  EXPECT_EQ(Data().entries[1].fillIn.state, "{\"cells\":[3]}");
  EXPECT_EQ(Data().entries.size(), 3u);
  // Lines run from the last entry to the first. An order of 2, 1, 0 means that the entry was
  // changed in place and not removed and added again at the end.
  EXPECT_EQ(LineIndices(h), (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(Line(h, 1)->text->text, "换了新衣服的猫");
  const auto renewed = nlohmann::json::parse(h.ReadDataFile("KeysData0.json"));
  // In the file the history is stored under "oldeList"; the spelling is part of the saved format.
  EXPECT_EQ(renewed["jigsawData"][1]["oldeList"], nlohmann::json::array({oldKey}));
  // A completed renewal puts the button back in reset mode, and the face again follows after its
  // delay.
  EXPECT_TRUE(Reset(h).isReset);
  h.Step(0.3f);
  EXPECT_EQ(Face(), "reset");
  EXPECT_EQ(DataIndex(), 1);

  // The old key of a renewed entry is still this library's.
  h.backend().SetClipboardText(oldKey);
  h.Tap("ImportButton");
  EXPECT_EQ(ToastText(), "这幅画已经在拼图库里了");
}

// Neither a reset nor a renewal happens on one tap: each asks on a sheet that names the picture
// and says what will change, and every answer but the confirmation leaves the entry and its
// file exactly as they were.
TEST(LibraryActions, ResetAndRenewalAskFirst) {
  Harness h;
  std::vector<Entry> entries = Entries({0, 740});
  entries[1].name = "晚霞里的小红心";
  entries[1].state = "{\"cells\":[4]}";
  OpenLibrary(h, LibraryFile(entries));
  // The whole file text is kept, so the comparison in the loop would notice any rewrite that
  // changed even one byte.
  const std::string file = h.ReadDataFile("KeysData0.json");
  const std::string newKey = Key(6, "小红心二号", Picture({0, 0, 40}), KeySeeds{77, 3});
  const auto message = [] {
    return SceneManager::Get().Find("Message")->GetComponent<UI::Text>()->text;
  };
  for (const char* answer : {"CancelButton", "escape", "beside"}) {
    SCOPED_TRACE(answer);
    h.Tap("JigsawLine1");
    h.Tap("ResetButton");
    ASSERT_TRUE(ActiveSelf("ResetSheet"));
    EXPECT_NE(message().find("「晚霞里的小红心」"), std::string::npos) << message();
    // The sheet has to say that the reset covers both kinds of puzzle, not just the one last
    // played.
    EXPECT_NE(message().find("两种拼图"), std::string::npos) << message();
    const std::string a = answer;
    if (a == "escape")
      h.Key(KeyCode::Escape);
    else if (a == "beside")
      h.TapScreen(Float2(20, 20));
    else
      h.Tap(a);
    EXPECT_FALSE(ActiveSelf("ResetSheet"));
    EXPECT_EQ(Data().entries[1].fillIn.progress, 740);
    EXPECT_EQ(Data().entries[1].fillIn.state, "{\"cells\":[4]}");
    EXPECT_EQ(h.ReadDataFile("KeysData0.json"), file);
    EXPECT_EQ(ActiveScene(), "Library") << "the back key on the sheet only closes it";
  }
  h.Tap("JigsawLine1");
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  EXPECT_EQ(Data().entries[1].fillIn.progress, 0);
  // The rest of the test presses the same button to renew, so it has no meaning unless the mode
  // has really switched.
  ASSERT_FALSE(Reset(h).isReset);

  // The renewal names the picture it replaces and the one on the clipboard.
  h.backend().SetClipboardText(newKey);
  h.Tap("ResetButton");
  ASSERT_TRUE(ActiveSelf("ResetSheet"));
  EXPECT_NE(message().find("「晚霞里的小红心」"), std::string::npos) << message();
  EXPECT_NE(message().find("「小红心二号」"), std::string::npos) << message();
  // A new baseline is needed because the confirmed reset has changed the file since the first one
  // was read.
  const std::string afterReset = h.ReadDataFile("KeysData0.json");
  h.Tap("CancelButton");
  EXPECT_EQ(Data().entries[1].name, "晚霞里的小红心");
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), afterReset);
}

TEST(LibraryActions, RenewalRefusalsMatchTheImport) {
  Harness h;
  const std::string mine = Key(2, "我的");
  nlohmann::ordered_json drawings = nlohmann::ordered_json::array();
  // This key belongs to one of the player's own drawings and to no library entry, which is the
  // case the last row below tests.
  drawings.push_back(Vessel("我的", mine));
  OpenLibrary(h, LibraryFile(Entries({0}), drawings));
  h.Tap("JigsawLine0");
  // The entry has no progress to lose, but the reset is still needed: the button looks at the
  // clipboard only in renew mode.
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  const std::string file = h.ReadDataFile("KeysData0.json");
  // The rows are an empty clipboard, text that is no key, a well-formed key with palette 12, which
  // is refused as coming from a newer game, and the player's own drawing. An empty expected toast
  // marks the last one, whose message is not fixed.
  for (const auto& [clipboard, toast] :
       std::vector<std::pair<std::string, std::string>>{{"", "剪贴板是空的"},
                                                        {"^^^^", "非密匙"},
                                                        {Key(12, "新版"), "游戏版本低于对方"},
                                                        {mine, ""}}) {
    SCOPED_TRACE(toast);
    h.backend().SetClipboardText(clipboard);
    h.Tap("ResetButton");
    EXPECT_FALSE(ActiveSelf("ResetSheet")) << "a refused key asks nothing";
    if (toast.empty()) {
      // The toast for an own drawing is one of the built-in tips, so the test accepts whichever
      // one appears.
      const auto& tips = BuiltInDrawTips();
      EXPECT_NE(std::find(tips.begin(), tips.end(), ToastText()), tips.end()) << ToastText();
    } else {
      EXPECT_EQ(ToastText(), toast);
    }
    EXPECT_FALSE(Reset(h).isReset);
    EXPECT_EQ(h.ReadDataFile("KeysData0.json"), file);
  }
}

TEST(LibraryActions, AResetOrRenewalThatCannotBeSavedChangesNothing) {
  Harness h;
  std::vector<Entry> entries = Entries({0, 700});
  entries[1].state = "{\"cells\":[5]}";
  OpenLibrary(h, LibraryFile(entries));
  const std::string file = h.ReadDataFile("KeysData0.json");
  h.Tap("JigsawLine1");
  // Read with the line already selected, so the later comparison shows only what the failed reset
  // did to it.
  const int background = BackgroundOf(h, 1);
  // The fault must be on before the confirmation, since that is when the file is written. The
  // record has to end up as it was, or memory and file would disagree about the entry.
  Storage::faults.diskFull = true;
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  EXPECT_EQ(ToastText(), "E1的成绩没能存档，未改动");
  EXPECT_EQ(Data().entries[1].fillIn.progress, 700);
  EXPECT_EQ(Data().entries[1].fillIn.state, "{\"cells\":[5]}");
  EXPECT_TRUE(Reset(h).isReset) << "still in reset mode, to try again";
  EXPECT_EQ(BackgroundOf(h, 1), background);

  // With the fault gone, the same two taps succeed without selecting the line again, because the
  // failure left both selection and mode alone.
  Storage::faults = {};
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  ASSERT_FALSE(Reset(h).isReset);
  const std::string afterReset = h.ReadDataFile("KeysData0.json");
  const std::string newKey = Key(6, "新衣服", Picture({0, 0, 40}), KeySeeds{77, 3});
  h.backend().SetClipboardText(newKey);
  // The renewal meets the other kind of fault, a read-only store, and must undo more: key, name
  // and history.
  Storage::faults.readOnly = true;
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  // The faults are static, so a switch left on would stay on for whatever saves next.
  Storage::faults = {};
  EXPECT_EQ(ToastText(), "E1的密匙没能存档，未改动");
  EXPECT_EQ(Data().entries[1].key, entries[1].key);
  EXPECT_EQ(Data().entries[1].name, "E1");
  // An empty history shows that the old key was not filed away for a renewal that did not happen.
  EXPECT_TRUE(Data().entries[1].history.empty());
  EXPECT_FALSE(Reset(h).isReset) << "still in renew mode, to try again";
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), afterReset);
  // This proves that the successful reset did reach the file; otherwise the comparison above could
  // pass with saving broken altogether.
  EXPECT_NE(afterReset, file);
}

TEST(LibraryActions, LosingTheSelectionReturnsToResetMode) {
  Harness h;
  OpenLibrary(h, LibraryFile(Entries({500, 600})));
  h.Tap("JigsawLine0");
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  EXPECT_FALSE(Reset(h).isReset);
  // Another line within the quarter second: the renew face never shows.
  h.Tap("JigsawLine1");
  // Renew mode belongs to the entry that was just reset. Selecting another line ends it at once,
  // so a key on the clipboard cannot land on the wrong entry.
  EXPECT_TRUE(Reset(h).isReset);
  EXPECT_EQ(Face(), "reset");
  h.Step(0.5f);
  EXPECT_EQ(Face(), "reset");
  // The next press resets the newly selected entry, not renews the first.
  h.Tap("ResetButton");
  h.Tap("ConfirmButton");
  // The entries began at 500 and 600. Two zeros mean that the second press reset entry 1; in renew
  // mode it would have left the 600 alone.
  EXPECT_EQ(columns::FillInProgress(Data()), (std::vector<int>{0, 0}));
  EXPECT_EQ(ToastText(), "E1的成绩已重置");
}

TEST(LibraryActions, TheStartButtonsOpenTheirPuzzles) {
  for (const auto& [button, scene] : std::vector<std::pair<std::string, std::string>>{
           {"StartButton", "Pintu"}, {"StartJigsawButton", "Jigsaw"}}) {
    SCOPED_TRACE(button);
    Harness h;
    OpenLibrary(h, LibraryFile(Entries({0, 0, 0})));
    h.Tap("JigsawLine1");
    h.Tap(button);
    // The scene changes only after the transition, so the time has to pass before the active scene
    // is read.
    h.Step(kTransition);
    EXPECT_EQ(ActiveScene(), scene);
    // The selected index survives the scene change, and the puzzle finds its entry by it.
    EXPECT_EQ(DataIndex(), 1);
  }
}

TEST(LibraryActions, TheCopyButtonPassesTheSelectedKeyOn) {
  Harness h;
  OpenLibrary(h, LibraryFile(Entries({0, 0})));
  // A known text on the clipboard shows that a refused copy leaves it alone.
  h.backend().SetClipboardText("别动我");
  h.Tap("CopyButton");
  EXPECT_EQ(ToastText(), "先在列表里点选一幅画");
  EXPECT_EQ(h.backend().GetClipboardText(), "别动我");
  h.Tap("JigsawLine0");
  h.Tap("CopyButton");
  EXPECT_EQ(h.backend().GetClipboardText(), Data().entries[0].key);
}

TEST(LibraryActions, PastedTextShowsLiterallyAndCut) {
  Harness h;
  ClipboardLabels* ctrl = nullptr;
  UI::Text* label = nullptr;
  // The builder stores pointers to its widgets in this test's local variables, so they can be used
  // only once the scene has been loaded.
  SceneManager::Get().Register("PasteProbe", [&](Scene& s) {
    GameObject& canvas = uitest::MakeCanvas(s);
    label =
        &uitest::MakeWidget(s, canvas, "Pasted", UI::Rect(0, 0, 600, 100)).AddComponent<UI::Text>();
    ctrl = &canvas.AddComponent<ClipboardLabels>();
    ctrl->pasteTarget = label;
    ctrl->copySource = label;
  });
  h.Load("PasteProbe");
  const std::string markup = "<color=#FF0000>红</color>";
  // More than a million characters follow the markup, so the label has to cut the text, and the
  // markup at the front must survive as plain characters.
  h.backend().SetClipboardText(markup + std::string(1 << 20, 'z'));
  ctrl->Paste();
  const std::string shown = Shown(*label);
  EXPECT_EQ(shown.substr(0, markup.size()), markup);
  // The limit counts code points and includes the ellipsis that marks the cut.
  EXPECT_EQ(UI::Utf8::CountCodePoints(shown), ClipboardLabels::kPasteChars);
  // The ellipsis takes three bytes in UTF-8, hence the last three bytes of the string.
  EXPECT_EQ(shown.substr(shown.size() - 3), "…");
}

// A puzzle screen's title label.
class NameText : public ::testing::Test {
 protected:
  // The order matters: the library file must be written before the call, loading Library reads it,
  // and the index must be set before the probe scene brings up the label that uses it. Each call
  // loads a new scene, so finish with the returned label before calling again.
  UI::Text& Open(int dataIndex) {
    SceneManager::Get().Register("NameProbe", [this](Scene& s) {
      GameObject& canvas = uitest::MakeCanvas(s);
      label =
          &uitest::MakeWidget(s, canvas, "Name", UI::Rect(0, 0, 600, 100)).AddComponent<UI::Text>();
      // Starting from the upper left makes centring visible as a change.
      label->alignment = UI::TextAnchor::UpperLeft;
      label->gameObject().AddComponent<EntryNameLabel>();
    });
    h.Load("Library");  // brings the data manager up with the library file
    DataManager::Instance->dataIndex = dataIndex;
    h.Load("NameProbe");
    return *label;
  }
  Harness h;
  UI::Text* label = nullptr;
};

TEST_F(NameText, ShowsTheKeysNameLiterallyAndCentresShortOnes) {
  std::vector<Entry> entries = Entries({0, 0});
  // Only the key is replaced and the entry's stored name is left alone, so the text on the label
  // tells which of the two was used.
  entries[0].key = Key(1, "<i>猫</i>");
  entries[1].key = Key(1, "一只很长很长的名字");
  h.WriteDataFile("KeysData0.json", LibraryFile(entries));
  UI::Text& shortName = Open(0);
  EXPECT_EQ(Shown(shortName), "<i>猫</i>") << "the name comes from the key";
  EXPECT_EQ(shortName.alignment, UI::TextAnchor::UpperLeft) << "eight characters are not short";

  UI::Text& longName = Open(1);
  EXPECT_EQ(longName.text, "一只很长很长的名字");
  EXPECT_EQ(longName.alignment, UI::TextAnchor::UpperLeft);
}

TEST_F(NameText, CentresNamesUnderEightCharacters) {
  std::vector<Entry> entries = Entries({0});
  // The name has seven characters but 21 bytes in UTF-8, so it is centred only if characters are
  // counted.
  entries[0].key = Key(1, "七个字的名字呀");
  h.WriteDataFile("KeysData0.json", LibraryFile(entries));
  EXPECT_EQ(Open(0).alignment, UI::TextAnchor::MiddleCenter);
  // Index 5 lies past the single entry, as can happen with a stale selection.
  EXPECT_EQ(Open(5).text, "") << "no entry there: no name, and no crash";
}

}  // namespace
