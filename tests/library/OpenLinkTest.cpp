// Opening the game with a link a friend sent: the first screen leads to the library (after the
// name, for a first-time player), which imports the picture with the usual checks and answer.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "keys/KeyLink.h"
#include "keys/OpenedLink.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/Harness.h"

namespace {

using namespace libtest;

std::string ActiveScene() {
  return SceneManager::Get().activeScene()->name();
}

std::string LinkOf(const std::string& key) {
  return "https://tessera.example/#" + KeyLink::FromKey(key).text;
}

// The first screen's wait, the change of scene and the library's wait for the overlay.
constexpr float kToLibrary = 3.0f + kTransition + 0.6f;

class OpenLink : public ::testing::Test {
 protected:
  void TearDown() override { (void)OpenedLink::Take(); }

  // A player who has a name, one drawing of their own and one library entry.
  void Returning(Harness& h) {
    h.WriteDataFile("DrawQualityData0.json", "{\"Quality\": 0, \"lovename\": \"阿花\"}");
    nlohmann::ordered_json drawings = nlohmann::ordered_json::array();
    drawings.push_back(Vessel("我的画", own));
    h.WriteDataFile("KeysData0.json", LibraryFile({{"朋友的", entry, 0, "", {}}}, drawings));
  }

  const std::string own = Key(2, "我的画", Picture({5}), KeySeeds{1, 2});
  const std::string entry = Key(4, "朋友的", Picture({0, 8}), KeySeeds{5, 7});
  const std::string fresh = Key(3, "小猫", Picture({4, 9}), KeySeeds{8, 9});
};

TEST_F(OpenLink, EachLinkGetsTheImportsAnswerInTheLibrary) {
  std::string damaged = LinkOf(fresh);
  damaged[60] = damaged[60] == 'A' ? 'B' : 'A';
  struct Case {
    const char* what;
    std::string link;
    std::string toast;  // empty: the announcement of the new entry
    size_t entries;
  };
  const Case cases[] = {
      {"a friend's picture", LinkOf(fresh), "", 2},
      {"the key itself", "  " + fresh + "\n", "", 2},
      {"a damaged link", damaged, "密匙被错误修改", 1},
      {"a link cut short", LinkOf(fresh).substr(0, 80), "非密匙或密匙串不完整", 1},
      {"a picture already in the library", LinkOf(entry), "这幅画已经在拼图库里了", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    Returning(h);
    OpenedLink::Hand(c.link);
    h.Load("Boot");
    h.Step(kToLibrary);
    ASSERT_EQ(ActiveScene(), "Library");
    EXPECT_FALSE(OpenedLink::Waiting());
    ASSERT_EQ(Data().entries.size(), c.entries);
    if (c.toast.empty()) {
      EXPECT_EQ(Data().entries.back().key, fresh);
      EXPECT_NE(ToastText().find("小猫"), std::string::npos) << ToastText();
      EXPECT_EQ(LineIndices(h).front(), 1) << "the new line is on top";
    } else {
      EXPECT_EQ(ToastText(), c.toast);
    }
  }
}

TEST_F(OpenLink, TheLinkWaitsForTheNameOfAFirstTimePlayer) {
  Harness h;
  OpenedLink::Hand(LinkOf(fresh));
  h.Load("Boot");
  ASSERT_TRUE(h.Get("NameInput").activeSelf());
  h.Tap("NameInput");
  h.Type("小明");
  h.Step(kToLibrary);
  // Still asking: nothing was imported behind the prompt.
  EXPECT_EQ(ActiveScene(), "Boot");
  EXPECT_TRUE(OpenedLink::Waiting());
  h.Key(KeyCode::Return);
  h.Step(kToLibrary);
  ASSERT_EQ(ActiveScene(), "Library");
  ASSERT_EQ(Data().entries.size(), 1u);
  EXPECT_EQ(Data().entries[0].key, fresh);
  EXPECT_NE(h.ReadDataFile("KeysData0.json").find(fresh), std::string::npos);

  // Taken once: the next start goes to the menu.
  h.Load("Boot");
  h.Step(kToLibrary);
  EXPECT_EQ(ActiveScene(), "Start");
}

}  // namespace
