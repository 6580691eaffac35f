// The ambient effects: the glow pulse's odds, the drifting image's opacity rule and the finger
// trail's settling.
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/PostProcess.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/TrailRenderer.h"
#include "scenes/ColourDrift.h"
#include "scenes/GlowPulse.h"
#include "scenes/TouchTrail.h"
#include "tests/support/Harness.h"

namespace {

TEST(Ambient, AThirdOfTheGlowPulsesDoNotHappenAndHalfTheRestAreHalfStrength) {
  Harness h(4242);
  h.Load("Start");
  GlowPulse& pulse = *Camera::main()->GetComponent<GlowPulse>();
  PostProcessVolume& volume = *Camera::main()->GetComponent<PostProcessVolume>();
  pulse.intensityMin = 0.2f;
  pulse.intensityMax = 1.0f;
  pulse.time1 = 0.1f;
  constexpr int kTries = 1200;
  int none = 0, half = 0, full = 0;
  for (int i = 0; i < kTries; ++i) {
    pulse.Close();
    pulse.SetEnabled(true);
    if (!volume.bloom.active) {
      ++none;
      continue;
    }
    // Two rise steps in: the peak it rises towards shows which pulse this is.
    h.Step(0.1f);
    if (!volume.bloom.colorOverride) {
      ++half;
      EXPECT_LE(volume.bloom.intensity, 0.5f + 1e-4f);
    } else {
      ++full;
      EXPECT_GT(volume.bloom.intensity, 0.5f);
    }
  }
  EXPECT_NEAR(none / static_cast<double>(kTries), 0.33, 0.05);
  EXPECT_NEAR(half / static_cast<double>(half + full), 0.5, 0.06);
}

TEST(Ambient, TheDriftingImageTurnsSeeThroughOnlyAfterAnOpaqueColour) {
  Harness h(99);
  h.Load("Start");
  ColourDrift& gear = *h.Get("Aura").GetComponent<ColourDrift>();
  gear.time = 0.02f;  // two steps per colour, so many targets are seen quickly
  // The player stays about all the while, so the drift never settles (engine/Idle.h).
  h.game().idle().settleSeconds = 1e9;
  Rgba last = gear.target();
  int seeThrough = 0, changes = 0;
  for (int frame = 0; frame < 3000 && changes < 400; ++frame) {
    h.Frame();
    const Rgba t = gear.target();
    if (t == last) continue;
    ++changes;
    if (last.a > 0.95f) {
      EXPECT_GE(t.a, 0.16f);
      EXPECT_LE(t.a, 1.0f);
      if (t.a < 0.95f) ++seeThrough;
    } else {
      EXPECT_EQ(t.a, 1.0f);
    }
    last = t;
  }
  EXPECT_GT(changes, 300);
  EXPECT_GT(seeThrough, 50);  // after an opaque colour the opacity really is drawn
}

TEST(Ambient, APressWhileTheTrailSettlesKeepsItAndCancelsTheParking) {
  Harness h;
  h.Load("Start");
  GameObject& head = h.Get("FingerTrail");
  TrailRenderer& trail = *head.GetComponent<TrailRenderer>();
  // Strokes across the empty lower part of the menu, away from its buttons.
  h.Drag({Float2(-5, -11), Float2(-4, -12), Float2(-3, -13), Float2(-2, -13)});
  EXPECT_TRUE(trail.enabled());
  // The trail fades over its lifetime, then hides; 4 s later the head is parked.
  h.Step(trail.time + 0.1f);
  EXPECT_FALSE(trail.enabled());
  h.Step(4.2f);
  EXPECT_EQ(head.transform.position(), TouchTrail::kParked);

  // Again, but a new press comes during the 4 s.
  h.Drag({Float2(5, -11), Float2(4, -12), Float2(3, -13)});
  h.Step(trail.time + 1.0f);
  h.PointerDown(h.WorldToScreen(Float2(-5, -12)));
  EXPECT_TRUE(trail.enabled());
  h.Step(0.5f);
  EXPECT_TRUE(trail.enabled());
  h.Step(4.5f);
  EXPECT_TRUE(trail.enabled());
  EXPECT_NE(head.transform.position(), TouchTrail::kParked);
  h.PointerUp();
}

}  // namespace
