// The menu as the library record stands, however it is reached: the way into the puzzle library
// is hidden until the player has saved a drawing, with a line in its place that says how to
// open it, the invitation carries the latest drawing's key and the greeting the stored name.
#include <gtest/gtest.h>

#include <string>

#include "core/DataManager.h"
#include "engine/Clipboard.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "scenes/BootGreeting.h"
#include "tests/library/LibraryTestSupport.h"

namespace {

constexpr float kTransition = 0.8f;

bool Shown(const char* name) {
  return SceneManager::Get().Find(name) != nullptr;
}

std::string ActiveScene() {
  return SceneManager::Get().activeScene()->name();
}

void FromTheFirstScreen(Harness& h) {
  h.Load("Boot");
  h.Step(h.Get("Canvas").GetComponent<BootGreeting>()->t + kTransition);
}

void BackFromTheBank(Harness& h) {
  FromTheFirstScreen(h);
  h.Tap("DrawButton");
  h.Step(kTransition + 0.2f);
  ASSERT_EQ(ActiveScene(), "DrawBank");
  h.Key(KeyCode::Escape);
  h.Step(kTransition + 0.2f);
}

TEST(MenuLock, TheHintAndTheInvitationFollowTheRecordOnEveryWayIntoTheMenu) {
  struct Way {
    const char* name;
    void (*reach)(Harness&);
    bool savesADrawing = false;
  };
  const Way ways[] = {
      {"started on the menu", [](Harness& h) { h.Load("Start"); }},
      {"after the first screen", FromTheFirstScreen},
      {"back from the drawing bank", BackFromTheBank},
      // The player saves a first drawing and comes back to the menu.
      {"back after saving",
       [](Harness& h) {
         FromTheFirstScreen(h);
         DataManager::Instance->dataIndex = 0;
         ASSERT_TRUE(DataManager::Instance->SaveDrawData(libtest::Key(1, "画"), "画"));
         h.Tap("DrawButton");
         h.Step(kTransition + 0.2f);
         h.Key(KeyCode::Escape);
         h.Step(kTransition + 0.2f);
       },
       true},
  };
  const nlohmann::ordered_json drawing =
      nlohmann::ordered_json::array({libtest::Vessel("我的画", libtest::Key(2, "我的画"))});
  for (bool drawn : {false, true}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + (drawn ? ", a drawing saved before" : ", no drawing"));
      Harness h;
      h.WriteDataFile("DrawQualityData0.json", R"({"Quality":0,"lovename":"小明"})");
      h.WriteDataFile("KeysData0.json",
                      libtest::LibraryFile({}, drawn ? drawing : nlohmann::ordered_json::array()));
      way.reach(h);
      ASSERT_EQ(ActiveScene(), "Start");
      const bool open = drawn || way.savesADrawing;
      EXPECT_EQ(Shown("LibraryButton"), open);
      EXPECT_EQ(Shown("LockedHint"), !open);
      EXPECT_EQ(h.Get("HelloText").GetComponent<UI::Text>()->text, "你好，小明");
      h.Tap("InviteButton");
      const auto& drawings = DataManager::Instance->data->drawData;
      EXPECT_EQ(Clipboard::GetText().find("密匙") != std::string::npos, open);
      if (open) {
        EXPECT_NE(Clipboard::GetText().find(drawings.back().key), std::string::npos);
      }
    }
  }
}

}  // namespace
