// Toasts and delayed actions on a real screen.
#include <gtest/gtest.h>

#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

TEST(Toast, ASecondMessageRestartsTheFullTime) {
  Harness h;
  h.Load("Start");
  ShowTip& tip = *ShowTip::Instance;
  tip.time = 2.0f;
  tip.Show("第一条");
  h.Step(0.1f);
  tip.Show("第二条");
  EXPECT_EQ(tip.text->text, "第二条");
  // The second message is only 1.95 s old here, still inside its own two seconds, so the text must
  // stand.
  h.Step(1.95f);  // 2.05 s after the first message
  EXPECT_EQ(tip.text->text, "第二条") << "the first message's clearing never runs";
  // Brings the second message to 1.95 + 0.1 = 2.05 s, just past its time, so its own clearing has
  // emptied the text.
  h.Step(0.1f);
  EXPECT_EQ(tip.text->text, "");
}

TEST(Toast, ADelayedActionDiesWithItsComponent) {
  Harness h;
  h.Load("Start");
  GameObject& a = SceneManager::Get().activeScene()->CreateObject("a");
  Component& owner = a.AddComponent<Component>();
  GameObject& b = SceneManager::Get().activeScene()->CreateObject("b");
  Component& other = b.AddComponent<Component>();
  h.Frame();
  int ran = 0, kept = 0;
  StaticUtils::DelayToDo(owner, 0.5f, [&ran] { ++ran; });
  StaticUtils::DelayToDo(other, 0.5f, [&kept] { ++kept; });
  // Destroyed after both delays are set and before either 0.5 s has run out; the action owned by b
  // is the control, showing that the delay itself still fires.
  SceneManager::Get().activeScene()->Destroy(a);
  h.Step(1.0f);
  EXPECT_EQ(ran, 0);
  EXPECT_EQ(kept, 1);
  EXPECT_TRUE(StaticUtils::IsNullOrEmpty(""));
  // A lone space counts as content; the check does not trim.
  EXPECT_FALSE(StaticUtils::IsNullOrEmpty(" "));
}
