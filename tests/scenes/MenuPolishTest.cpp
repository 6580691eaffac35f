// The menu as a new player uses it: the help card closes with the back key, and the greeting
// lets a player give or change the name later.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace {

bool Shown(const char* name) {
  return SceneManager::Get().Find(name) != nullptr;
}

TEST(MenuPolish, TheBackKeyClosesAnOpenPanelAndStaysOnTheMenu) {
  Harness h;
  h.Load("Start");
  for (const char* button : {"HelpButton", "Hello"}) {
    SCOPED_TRACE(button);
    h.Tap(button);
    EXPECT_TRUE(Shown(button == std::string("Hello") ? "NamePanel" : "HelpPanel"));
    h.Key(KeyCode::Escape);
    h.Step(1.0f);
    EXPECT_FALSE(Shown("HelpPanel"));
    EXPECT_FALSE(Shown("NamePanel"));
    EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Start");
  }
}

TEST(MenuPolish, ATapOnTheGreetingSetsOrChangesTheName) {
  Harness h;
  h.Load("Start");
  const UI::Text& greeting = *h.Get("HelloText").GetComponent<UI::Text>();
  EXPECT_EQ(greeting.text, "点这里，告诉我你的名字");
  for (const char* name : {"小红", "<b>阿明</b>"}) {
    SCOPED_TRACE(name);
    h.Tap("Hello");
    // The field opens with the name as it stands; the player clears it first.
    for (int i = 0; i < 2; ++i)
      h.Key(KeyCode::Backspace);
    h.Type(name);
    h.Key(KeyCode::Return);
    EXPECT_FALSE(Shown("NamePanel"));
    EXPECT_EQ(greeting.text, "你好，" + UI::Text::EscapeRichText(name));
    EXPECT_NE(h.ReadDataFile("DrawQualityData0.json").find(name), std::string::npos);
  }
}

}  // namespace
