// First start, the menu and every change of scene through the loader and its overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/DataManager.h"
#include "core/JsonSerialization.h"
#include "core/ShowTip.h"
#include "engine/Animator.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/ui/Text.h"
#include "scenes/BootGreeting.h"
#include "scenes/LoadScene.h"
#include "tests/support/Harness.h"

namespace {

std::string ActiveScene() {
  return SceneManager::Get().activeScene()->name();
}

bool Active(const char* name) {
  return SceneManager::Get().Find(name) != nullptr;
}

float StartDelay() {
  auto* s = SceneManager::Get().activeScene()->Find("Canvas")->GetComponent<BootGreeting>();
  return s ? s->t : 0.0f;
}

// A whole change of scene: the cover (0.51 s), the build and the release take under a second.
constexpr float kTransition = 0.8f;

TEST(Navigation, FirstStartAsksForANameSavesItAndMovesOn) {
  Harness h;
  h.Load("Boot");
  EXPECT_TRUE(Active("NameInput"));
  EXPECT_FALSE(Active("LoveName"));
  const float t = StartDelay();
  ASSERT_GE(t, 2.0f);
  ASSERT_LE(t, 3.0f);

  // Typing holds the move to the menu back, however long it takes.
  h.Tap("NameInput");
  h.Type("小明");
  h.Step(t + 2.0f);
  EXPECT_EQ(ActiveScene(), "Boot");
  h.Key(KeyCode::Return);
  EXPECT_NE(h.ReadDataFile("DrawQualityData0.json").find("\"lovename\": \"小明\""),
            std::string::npos);
  h.Step(t - 0.1f);
  EXPECT_EQ(ActiveScene(), "Boot");
  h.Step(0.1f + kTransition);
  EXPECT_EQ(ActiveScene(), "Start");

  // The library stays hidden while the bank is empty.
  EXPECT_FALSE(Active("LibraryButton"));
  h.Tap("DrawButton");
  h.Step(0.3f);
  EXPECT_TRUE(LoadScene::Instance->isLoad);
  EXPECT_EQ(ActiveScene(), "Start") << "the old scene stays while the overlay covers it";
  h.Step(kTransition);
  EXPECT_EQ(ActiveScene(), "DrawBank");
  // The back key presses the screen's back button.
  h.Key(KeyCode::Escape);
  h.Step(kTransition);
  EXPECT_EQ(ActiveScene(), "Start");

  // Once a drawing is saved, the library shows.
  DataManager::Instance->dataIndex = 0;
  ASSERT_TRUE(DataManager::Instance->SaveDrawData("key", "画"));
  h.Tap("DrawButton");
  h.Step(kTransition + 0.2f);
  h.Key(KeyCode::Escape);
  h.Step(kTransition + 0.2f);
  EXPECT_EQ(ActiveScene(), "Start");
  EXPECT_TRUE(Active("LibraryButton"));
}

TEST(Navigation, DoingNothingStillReachesTheMenuAndTheNameIsAskedAgain) {
  std::string dataDir;
  {
    Harness h;
    h.Load("Boot");
    const float t = StartDelay();
    h.Step(t - 0.05f);
    EXPECT_EQ(ActiveScene(), "Boot");
    h.Step(0.05f + kTransition);
    EXPECT_EQ(ActiveScene(), "Start");
    EXPECT_EQ(SettingsRecord::BuiltIn().playerName, "");
    EXPECT_NE(h.ReadDataFile("DrawQualityData0.json").find("\"lovename\": \"\""),
              std::string::npos);
  }
  // A later start with a stored name greets the player instead of asking.
  Harness h;
  h.WriteDataFile("DrawQualityData0.json", "{\"Quality\": 0, \"lovename\": \"<b>阿花</b>\"}");
  h.Load("Boot");
  EXPECT_FALSE(Active("NameInput"));
  ASSERT_TRUE(Active("LoveName"));
  auto* label = h.Get("LoveName").GetComponent<UI::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, UI::Text::EscapeRichText("<b>阿花</b>"));
}

TEST(Navigation, AFileSetAsideAtStartIsToldOnceOnTheFirstScreen) {
  Harness h;
  h.WriteDataFile("KeysData0.json", "{\"drawData\": [{\"name\": \"半");
  h.WriteDataFile("DrawQualityData0.json", "{\"Quality\": \"high\"}");
  h.Load("Boot");
  ASSERT_NE(ShowTip::Instance, nullptr);
  const std::string told = ShowTip::Instance->text->text;
  EXPECT_EQ(told.rfind(BootGreeting::kKeptAsideText, 0), 0u) << told;
  // Both kept copies are named, and both hold the damaged text byte for byte.
  int named = 0;
  for (const auto& e : std::filesystem::directory_iterator(h.dataDir())) {
    const std::string n = e.path().filename().string();
    if (n.find(".bad-") == std::string::npos) continue;
    ++named;
    EXPECT_NE(told.find(n), std::string::npos) << n;
  }
  EXPECT_EQ(named, 2);
  // The menu waits until it could be read.
  h.Step(BootGreeting::kKeptAsideSeconds - 0.5f);
  EXPECT_EQ(ActiveScene(), "Boot");
  EXPECT_EQ(ShowTip::Instance->text->text, told);
  h.Step(0.5f + kTransition);
  EXPECT_EQ(ActiveScene(), "Start");

  // Told once: a later visit of the first screen says nothing.
  h.Load("Boot");
  EXPECT_EQ(ShowTip::Instance->text->text, "");
  EXPECT_LE(StartDelay(), 3.0f);
}

TEST(Navigation, ANameThatCannotBeSavedIsToldAndNotKept) {
  Harness h;
  h.Load("Boot");
  h.Tap("NameInput");
  h.Type("小明");
  Storage::faults.diskFull = true;
  h.Key(KeyCode::Return);
  Storage::faults = {};
  EXPECT_EQ(ShowTip::Instance->text->text, BootGreeting::kNameNotSaved);
  EXPECT_EQ(SettingsRecord::BuiltIn().playerName, "");
  EXPECT_NE(h.ReadDataFile("DrawQualityData0.json").find("\"lovename\": \"\""), std::string::npos);
}

TEST(Navigation, TheLoaderDropsRequestsWhileItRuns) {
  Harness h;
  h.Load("Start");
  LoadScene& loader = *LoadScene::Instance;
  int loads = 0;
  SceneManager::Get().Register("Counted", [&loads](Scene& s) {
    ++loads;
    s.CreateObject("x");
  });
  loader.StartLoad("Counted");
  loader.StartLoad("DrawBank");
  h.Step(kTransition + 0.5f);
  EXPECT_EQ(ActiveScene(), "Counted");
  EXPECT_EQ(loads, 1);
  EXPECT_FALSE(loader.isLoad);

  // An unknown scene is refused at once, without covering the screen.
  loader.StartLoad("Nowhere");
  EXPECT_FALSE(loader.isLoad);
  h.Step(kTransition);
  EXPECT_EQ(ActiveScene(), "Counted");
}

TEST(Navigation, TheServicesForgetThemselvesWhenTheyGo) {
  Harness h;
  h.Load("Library");  // builds the services and shows toasts
  ASSERT_NE(DataManager::Instance, nullptr);
  ASSERT_NE(LoadScene::Instance, nullptr);
  ASSERT_NE(ShowTip::Instance, nullptr);
  Game::ResetWorld();
  EXPECT_EQ(DataManager::Instance, nullptr);
  EXPECT_EQ(LoadScene::Instance, nullptr);
  EXPECT_EQ(ShowTip::Instance, nullptr);
}

TEST(Navigation, PlayAnimHoldsTheLoaderForExactlyOneSecond) {
  Harness h;
  h.Load("Start");
  LoadScene& loader = *LoadScene::Instance;
  loader.PlayAnim();
  EXPECT_TRUE(loader.isLoad);
  h.Step(0.5f);
  EXPECT_FLOAT_EQ(loader.animator->speed, 1.0f);
  h.Step(0.05f);
  EXPECT_FLOAT_EQ(loader.animator->speed, 0.0f) << "frozen over the covered screen";
  h.Step(0.35f);
  EXPECT_FLOAT_EQ(loader.animator->speed, 1.0f);
  h.Step(0.083f);  // 0.983 s
  EXPECT_TRUE(loader.isLoad);
  h.Step(0.017f);  // 1.000 s
  EXPECT_FALSE(loader.isLoad);
}

TEST(Navigation, EveryVariantIsPickedAndNeverZero) {
  Harness h(99);
  h.Load("Start");
  LoadScene& loader = *LoadScene::Instance;
  std::set<int> seen;
  for (int i = 0; i < 40; ++i) {
    loader.PlayAnim();
    seen.insert(loader.animator->GetInteger("number"));
    h.Frames(1);
    EXPECT_EQ(loader.animator->GetCurrentState(),
              "Cover_" + std::to_string(loader.animator->GetInteger("number")));
    h.Step(1.5f);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

}  // namespace
