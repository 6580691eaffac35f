// The animator's state machine: parameters pick the state, triggers are used up, speed 0 holds
// the clip, and keyframed tracks pose objects under the animator.
#include <gtest/gtest.h>

#include <string>

#include "engine/Animator.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {

constexpr int kVariants = 3;

// Shaped like the scene-change overlay: an idle loop, and a covering clip per variant that any
// state enters on "Cut" with the matching "number", returning to idle when it has played.
const AnimatorController& Overlay() {
  static const AnimatorController c = [] {
    AnimatorController c;
    c.AddInteger("number");
    c.AddTrigger("Cut");
    c.AddState("Idle", 1.0f, true);
    for (int k = 1; k <= kVariants; ++k) {
      const std::string name = "Cover_" + std::to_string(k);
      c.AddState(name, 1.0f).sample = [](GameObject& o, float t) {
        o.transform.localPosition.x = t;
      };
      c.AddAnyStateTransition(name).Trigger("Cut").IntEquals("number", k);
      c.AddTransition(name, "Idle").ExitTime(1.0f);
    }
    return c;
  }();
  return c;
}

// Shaped like the picture panel: "show" slides a child up into view and back down.
const AnimatorController& Panel() {
  static const AnimatorController c = [] {
    AnimatorController c;
    c.AddBool("show");
    c.AddState("Closed", 1.0f, true);
    c.AddState("Opening", 0.25f)
        .tracks.push_back(
            {"Frame/Picture", AnimationTrack::LocalPositionY(), {{0.0f, -10.0f}, {0.25f, 0.0f}}});
    c.AddState("Open", 1.0f, true);
    c.AddState("Closing", 0.25f)
        .tracks.push_back(
            {"Frame/Picture", AnimationTrack::LocalPositionY(), {{0.0f, 0.0f}, {0.25f, -10.0f}}});
    c.AddTransition("Closed", "Opening").BoolEquals("show", true);
    c.AddTransition("Opening", "Open").ExitTime(1.0f);
    c.AddTransition("Open", "Closing").BoolEquals("show", false);
    c.AddTransition("Closing", "Closed").ExitTime(1.0f);
    return c;
  }();
  return c;
}

class AnimatorTest : public ::testing::Test {
 protected:
  Harness h;
  Animator* animator = nullptr;
  GameObject* picture = nullptr;

  void Build(const AnimatorController& controller) {
    static const AnimatorController* wanted = nullptr;
    wanted = &controller;
    SceneManager::Get().Register("AnimatorTest", [](Scene& s) {
      GameObject& root = s.CreateObject("Overlay");
      GameObject& frame = s.CreateObject("Frame", &root);
      s.CreateObject("Picture", &frame).transform.localPosition.y = -10.0f;
      root.AddComponent<Animator>().controller = wanted;
    });
    h.Load("AnimatorTest");
    animator = h.Get("Overlay").GetComponent<Animator>();
    picture = &h.Get("Overlay/Frame/Picture");
  }
};

TEST_F(AnimatorTest, TriggerAndNumberPickTheVariantThenItReturnsToIdle) {
  Build(Overlay());
  for (int k = 1; k <= kVariants; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(animator->GetCurrentState(), "Idle");
    animator->SetInteger("number", k);
    animator->SetTrigger("Cut");
    h.Frame();
    EXPECT_EQ(animator->GetCurrentState(), "Cover_" + std::to_string(k));
    h.Step(0.5f);
    EXPECT_NEAR(h.Get("Overlay").transform.localPosition.x, 0.5f, 0.02f);
    // The trigger was used by the transition: once the clip has played, the animator stays idle.
    h.Step(1.0f);
    EXPECT_EQ(animator->GetCurrentState(), "Idle");
  }
}

TEST_F(AnimatorTest, AnUnusedTriggerWaitsUntilATransitionTakesIt) {
  Build(Overlay());
  animator->SetInteger("number", 0);  // no variant 0
  animator->SetTrigger("Cut");
  h.Step(0.5f);
  EXPECT_EQ(animator->GetCurrentState(), "Idle");
  animator->SetInteger("number", 2);
  h.Frame();
  EXPECT_EQ(animator->GetCurrentState(), "Cover_2");
  // A reset trigger is gone for good.
  h.Step(1.5f);
  animator->SetTrigger("Cut");
  animator->ResetTrigger("Cut");
  h.Step(0.5f);
  EXPECT_EQ(animator->GetCurrentState(), "Idle");
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheClipUntilSpeedOne) {
  Build(Overlay());
  animator->SetInteger("number", 1);
  animator->SetTrigger("Cut");
  h.Step(0.5f);
  animator->speed = 0.0f;
  const float held = animator->normalizedTime();
  const float pose = h.Get("Overlay").transform.localPosition.x;
  EXPECT_GT(held, 0.4f);
  h.Step(3.0f);
  EXPECT_EQ(animator->GetCurrentState(), "Cover_1");
  EXPECT_EQ(animator->normalizedTime(), held);
  EXPECT_EQ(h.Get("Overlay").transform.localPosition.x, pose);
  animator->speed = 1.0f;
  h.Step(0.25f);
  EXPECT_GT(animator->normalizedTime(), held + 0.2f);
  h.Step(0.5f);
  EXPECT_EQ(animator->GetCurrentState(), "Idle");
}

TEST_F(AnimatorTest, BoolDrivesTheTracksOfAChildFoundByPath) {
  Build(Panel());
  h.Step(0.5f);
  EXPECT_EQ(animator->GetCurrentState(), "Closed");
  animator->SetBool("show", true);
  h.Frame();
  EXPECT_EQ(animator->GetCurrentState(), "Opening");
  h.Step(0.1f);
  const float midway = picture->transform.localPosition.y;
  EXPECT_GT(midway, -10.0f);
  EXPECT_LT(midway, 0.0f);
  h.Step(0.5f);
  EXPECT_EQ(animator->GetCurrentState(), "Open");
  EXPECT_FLOAT_EQ(picture->transform.localPosition.y, 0.0f);
  animator->SetBool("show", false);
  h.Step(0.5f);
  EXPECT_EQ(animator->GetCurrentState(), "Closed");
  EXPECT_FLOAT_EQ(picture->transform.localPosition.y, -10.0f);
}

}  // namespace
