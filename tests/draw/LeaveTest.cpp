// Leaving the editor: at once when the bank already holds everything on the board, and with a
// question first when it does not, so that no tap loses a drawing.
#include "draw/LeaveButton.h"
#include "engine/ui/Button.h"
#include "scenes/ConfirmSheet.h"
#include "scenes/LoadScene.h"
#include "tests/draw/EditorTestSupport.h"

namespace {

using drawtest::Blank;
using drawtest::EditorTest;
using drawtest::Find;
using drawtest::Painted;

class LeaveTest : public EditorTest {
 protected:
  ConfirmSheet& sheet() { return Find<ConfirmSheet>("LeaveSheetHolder"); }
  std::string scene() { return SceneManager::Get().activeScene()->name(); }
  const std::vector<KeyRecord>& bank() { return DataManager::Instance->data->drawData; }
  // An empty bank for the next case, on the same run of the game.
  void Fresh() {
    OpenBankServices();
    DataManager::Instance->data->drawData.clear();
    ASSERT_TRUE(DataManager::Instance->data->Save());
  }
  Grid2<int> Dot(int x, int y) {
    Grid2<int> g = Blank();
    g(x, y) = 2;
    return g;
  }
};

// Nothing the bank lacks: the back button (or key) starts the way back in the frame it is
// pressed, and no sheet shows.
TEST_F(LeaveTest, WithNothingUnsavedItLeavesAtOnce) {
  const struct {
    const char* what;
    bool saved;  // open the bank's picture rather than a new one
    std::string tab;
    std::string name;
    bool saveFirst;
    bool backKey;
  } cases[] = {
      {"a new picture left untouched", false, "", "", false, false},
      {"a new picture with another palette tried", false, "Tab1", "", false, true},
      {"a saved picture opened and left", true, "", "", false, false},
      {"a new picture just saved", false, "", "猫", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.saved) AddDrawing(3, "dot", Dot(1, 1));
    OpenEditor(c.saved ? 0 : -1);
    if (!c.tab.empty()) h.Tap(c.tab);
    if (c.saveFirst) {
      Paint(4, 4);
      Name(c.name);
      h.Tap("SaveButton");
      ASSERT_EQ(bank().size(), 1u);
    }
    if (c.backKey)
      h.Key(KeyCode::Escape);
    else
      h.Tap("LeaveButton");
    EXPECT_FALSE(sheet().isOpen());
    EXPECT_TRUE(LoadScene::Instance->isLoad);
    h.Step(2.0f);
    EXPECT_EQ(scene(), "DrawBank");
  }
}

// Unsaved changes ask first. Each answer: save and leave stores the picture and goes; leaving
// without saving goes and stores nothing; keep drawing, the back key and a tap beside the panel
// close the sheet and keep every stroke on the board.
TEST_F(LeaveTest, WithUnsavedChangesItAsksAndEachAnswerKeepsItsWord) {
  const struct {
    const char* answer;  // a button, "escape", or "beside" for a tap on the backdrop
    const char* scene;
    size_t bankSize;
  } cases[] = {
      {"SaveAndLeaveButton", "DrawBank", 1},
      {"DiscardButton", "DrawBank", 0},
      {"KeepDrawingButton", "Draw", 0},
      {"escape", "Draw", 0},
      {"beside", "Draw", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    Fresh();
    OpenEditor();
    Swatch(2);
    Paint(4, 4);
    Paint(5, 4);
    Name("星");
    h.Tap("LeaveButton");
    ASSERT_TRUE(sheet().isOpen());
    EXPECT_TRUE(Find<UI::Button>("SaveAndLeaveButton").interactable);
    h.Step(3.0f);
    EXPECT_EQ(scene(), "Draw") << "the question waits for its answer";
    const std::string answer = c.answer;
    if (answer == "escape")
      h.Key(KeyCode::Escape);
    else if (answer == "beside")
      h.TapScreen(Float2(30, 30));
    else
      h.Tap(answer);
    EXPECT_FALSE(sheet().isOpen());
    h.Step(3.0f);
    EXPECT_EQ(scene(), c.scene);
    ASSERT_EQ(bank().size(), c.bankSize);
    if (c.bankSize == 1) {
      const DecodedKey stored = KeyManager::Decode(bank()[0].key);
      EXPECT_EQ(stored.name, "星");
      ASSERT_TRUE(stored.map);
      EXPECT_EQ(Painted(*stored.map), (std::vector<Int2>{{4, 4}, {5, 4}}));
    }
    if (std::string(c.scene) == "Draw") {
      EXPECT_EQ(Painted(picture()), (std::vector<Int2>{{4, 4}, {5, 4}}));
      EXPECT_EQ(name(), "星");
      // Asked again next time, and the second answer counts as the first did.
      h.Tap("LeaveButton");
      EXPECT_TRUE(sheet().isOpen());
    }
  }
}

// A change to a saved picture (a stroke, the name, the palette) asks too; a picture that cannot
// be saved yet says what is missing on the sheet and offers no save.
TEST_F(LeaveTest, TheSheetSaysWhatIsMissingAndChangesToSavedPicturesAsk) {
  const struct {
    const char* what;
    bool saved;
    int paintX;  // -1 for no stroke
    const char* name;
    const char* tab;
    std::string warning;
  } cases[] = {
      {"a stroke on a saved picture", true, 6, nullptr, nullptr, ""},
      {"a saved picture renamed", true, -1, "dots", nullptr, ""},
      {"a saved picture in another palette", true, -1, nullptr, "Tab1", ""},
      {"a new picture without a name", false, 6, nullptr, nullptr, "先给这幅画起个名字"},
      {"a new picture named but empty", false, -1, "空", nullptr, "画板还是空的，先画点什么"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    if (c.saved) AddDrawing(3, "dot", Dot(1, 1));
    OpenEditor(c.saved ? 0 : -1);
    if (c.paintX >= 0) Paint(c.paintX, 6);
    if (c.name) Name(c.name);
    if (c.tab) h.Tap(c.tab);
    h.Tap("LeaveButton");
    ASSERT_TRUE(sheet().isOpen());
    UI::Text& warning = *sheet().warning;
    EXPECT_EQ(warning.gameObject().activeSelf(), !c.warning.empty());
    EXPECT_EQ(warning.text, c.warning);
    EXPECT_EQ(Find<UI::Button>("SaveAndLeaveButton").interactable, c.warning.empty());
    EXPECT_EQ(scene(), "Draw");
  }
}

}  // namespace
