// What a new player notices: the help card closes with the back key, the greeting lets a
// player give or change the name later, players' names fit their boxes, and a coloured name in
// a toast can always be read.
#include <gtest/gtest.h>

#include "core/Records.h"
#include "core/ShowTip.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/BootGreeting.h"
#include "scenes/FitText.h"
#include "scenes/UiKit.h"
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

// The name card dims every button of the menu, the help button too: a tap where it stands
// reaches the card's dimming, not the help.
TEST(MenuPolish, TheNameCardCoversTheHelpButton) {
  Harness h;
  h.Load("Start");
  h.Tap("Hello");
  ASSERT_TRUE(Shown("NamePanel"));
  const Transform& panel = h.Get("NamePanel").transform;
  const Transform& help = h.Get("HelpButton").transform;
  ASSERT_EQ(panel.parent(), help.parent());
  EXPECT_LT(help.GetSiblingIndex(), panel.GetSiblingIndex()) << "drawn under the dimming";
  h.Tap("HelpButton");
  EXPECT_FALSE(Shown("HelpPanel"));
  EXPECT_TRUE(Shown("NamePanel"));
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

TEST(Polish, APlayersNameShrinksThenEndsInAnEllipsisAtAWholeCharacter) {
  Harness h;
  static UI::Text* label = nullptr;
  SceneManager::Get().Register("Fit", [](Scene& s) {
    GameObject& canvas = kit::ScreenCanvas(s, kit::ScreenCamera(s));
    label = &kit::Label(s, canvas, "Name", "", 50, Rgba(1.0f), UI::TextAnchor::MiddleLeft,
                        Float2(0.5f), Float2(0), Float2(400, 80));
    kit::FitOneLine(*label);
  });
  h.Load("Fit");
  struct Case {
    const char* name;
    bool whole;  // shown as it is
    int size;    // font size after the fit
  };
  // The null backend's CJK letters advance one font size: 400 units hold 8 at 50, 10 at 40.
  const Case cases[] = {
      {"小猫", true, 50},
      {"八个字的名字好长", true, 50},
      {"九个字的名字真的长", true, 44},
      {"一个非常非常非常长的名字的像素画", false, 37},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    label->text = c.name;
    h.Frame();
    EXPECT_EQ(label->fontSize, c.size);
    EXPECT_LE(label->preferredWidth(), 400.0f);
    if (c.whole) {
      EXPECT_EQ(label->text, c.name);
    } else {
      const std::string shown = label->text;
      ASSERT_GT(shown.size(), 3u);
      EXPECT_EQ(shown.substr(shown.size() - 3), "…");
      EXPECT_EQ(std::string(c.name).compare(0, shown.size() - 3, shown.substr(0, shown.size() - 3)),
                0);
    }
  }
}

TEST(Polish, ADarkColouredNameInAToastGetsALightBackground) {
  Harness h;
  h.Load("Library");
  ShowTip& tip = *ShowTip::Instance;
  const Rgba dark = tip.background->color;
  struct Case {
    const char* message;
    bool light;
  };
  const Case cases[] = {
      {"自晚霞的<color=#3A1F5CFF>紫</color>加入", true},
      {"自晚霞的<color=#FFC857FF>金</color>加入", false},
      {"没有颜色的消息", false},
      {"自墨韵的<color=#1B1B1FFF>夜</color>加入", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    tip.Show(c.message);
    h.Frame();
    EXPECT_EQ(tip.background->color == tip.lightBackground, c.light);
    EXPECT_EQ(tip.background->color == dark, !c.light);
    // Whatever the background, the named colour and the rest of the text read on it.
    EXPECT_GE(ShowTip::Contrast(tip.text->color, tip.background->color), 4.5f);
  }
}

TEST(MenuPolish, ANameThatCannotBeSavedIsToldAndTheOldOneStays) {
  Harness h;
  h.WriteDataFile("DrawQualityData0.json", R"({"Quality":0,"lovename":"小红"})");
  h.Load("Start");
  const UI::Text& greeting = *h.Get("HelloText").GetComponent<UI::Text>();
  const std::string before = greeting.text;
  h.Tap("Hello");
  for (int i = 0; i < 2; ++i)
    h.Key(KeyCode::Backspace);
  h.Type("阿明");
  Storage::faults.diskFull = true;
  h.Key(KeyCode::Return);
  Storage::faults = {};
  EXPECT_EQ(ShowTip::Instance->text->text, BootGreeting::kNameNotSaved);
  EXPECT_EQ(greeting.text, before);
  EXPECT_EQ(SettingsRecord::BuiltIn().playerName, "小红");
  EXPECT_EQ(h.ReadDataFile("DrawQualityData0.json").find("阿明"), std::string::npos);
}

}  // namespace
