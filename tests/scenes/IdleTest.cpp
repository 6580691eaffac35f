// A screen left alone: its ambient motion settles, the frame loop rests until an event or a
// timer is due, the next input wakes it, and a rest never hides a change of the glow.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Game.h"
#include "engine/PostProcess.h"
#include "tests/support/Harness.h"

namespace {

// Long enough for the settling itself: the sparkles out live their time (3 s at most) and the
// colour play ends the change it is in.
float SettledAfter(Harness& h) {
  return static_cast<float>(h.game().idle().settleSeconds) + 4.0f;
}

TEST(Idle, AScreenLeftAloneSettlesRestsAndWakesAtTheNextInput) {
  // The menu, the library and the bank play their backdrop's colours and sparkles; the editor
  // has no ambient motion of its own.
  const struct {
    const char* scene;
    bool ambient;
  } screens[] = {{"Start", true}, {"Library", true}, {"DrawBank", true}, {"Draw", false}};
  for (const auto& [scene, ambient] : screens) {
    SCOPED_TRACE(scene);
    Harness h(7);
    h.backend().drawEveryFrame = false;
    h.Load(scene);
    h.Step(0.5f);
    EXPECT_EQ(h.game().RestSeconds(), 0.0) << "no rest while the player may be about";

    h.Step(SettledAfter(h));
    const int64_t kept = h.game().keptFrames();
    h.Frames(90);
    EXPECT_EQ(h.game().keptFrames() - kept, 90) << "every frame is the one on screen";
    EXPECT_GT(h.game().RestSeconds(), 0.0);
    EXPECT_LE(h.game().RestSeconds(), Game::kLongestRest);

    // A touch in a corner, away from every control, brings the motion back.
    h.PointerDown(Float2(4, 4));
    h.PointerUp();
    EXPECT_EQ(h.game().RestSeconds(), 0.0);
    const int64_t before = h.game().keptFrames();
    h.Frames(60);
    if (ambient) {
      EXPECT_LT(h.game().keptFrames() - before, 50) << "the screen moves again";
    }

    // And it comes to rest again.
    h.Step(SettledAfter(h));
    EXPECT_GT(h.game().RestSeconds(), 0.0);
  }
}

TEST(Idle, AStillDrawingUnderAChangingGlowIsDrawnAgain) {
  Harness h(7);
  h.backend().drawEveryFrame = false;
  h.Load("Start");
  PostProcessVolume& volume = *Camera::main()->GetComponent<PostProcessVolume>();
  Camera::main()->GetComponent<PostProcessLayer>()->SetEnabled(true);
  volume.SetEnabled(true);
  h.Step(SettledAfter(h));
  // A steady glow on a still screen: kept.
  volume.bloom.active = true;
  volume.bloom.intensity = 0.5f;
  h.Frames(2);
  int64_t kept = h.game().keptFrames();
  h.Frame();
  ASSERT_EQ(h.game().keptFrames(), kept + 1);
  EXPECT_GT(h.game().RestSeconds(), 0.0);
  // Each change of the glow alone is drawn, and the loop does not rest over it.
  struct Change {
    const char* what;
    void (*apply)(BloomSettings&);
  };
  const Change changes[] = {
      {"intensity", [](BloomSettings& b) { b.intensity = 0.9f; }},
      {"colour", [](BloomSettings& b) { b.color = Rgba(1.0f, 0.2f, 0.4f, 1.0f); }},
      {"override", [](BloomSettings& b) { b.colorOverride = !b.colorOverride; }},
      {"off", [](BloomSettings& b) { b.active = false; }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    kept = h.game().keptFrames();
    c.apply(volume.bloom);
    h.Frame();
    EXPECT_EQ(h.game().keptFrames(), kept) << "drawn again";
    EXPECT_EQ(h.game().RestSeconds(), 0.0);
    h.Frame();
    EXPECT_EQ(h.game().keptFrames(), kept + 1) << "and kept once it holds";
  }
}

}  // namespace
