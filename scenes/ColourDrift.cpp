/*
 * Drift picks each target from the previous hue, saturation and opacity, then steps the image's
 * colour towards it every 0.02 seconds. At rest it ends with resting_ set, and Update launches a
 * new one once the rest is over. Without an image no routine starts and resting_ stays false, so
 * Update does nothing.
 */
#include "scenes/ColourDrift.h"

#include "engine/Idle.h"
#include "engine/Math.h"
#include "engine/Random.h"

void ColourDrift::Start() {
  image = GetComponent<UI::Image>();
  if (!image) return;
  alpha_ = image->color.a;
  StartRoutine(Drift());
}

void ColourDrift::Update() {
  if (resting_ && !AmbientSettled()) {
    resting_ = false;
    StartRoutine(Drift());
  }
}

Routine ColourDrift::Drift() {
  float &h = hue_, &s = saturation_, &a = alpha_;
  for (;;) {
    if (AmbientSettled()) {
      resting_ = true;
      co_return;
    }
    const int n = static_cast<int>(time * 50.0f) + 1;
    // After a hue of 0.3 the next comes from the upper half, after 0.7 from the lower.
    h = h < 0.5f ? Random::Range(0.5f, 1.0f) : Random::Range(0.0f, 0.5f);
    s = s < sMax * 0.5f ? Random::Range(sMax * 0.5f, sMax) : Random::Range(0.0f, sMax * 0.5f);
    const float v = Random::Range(0.0f, 1.0f);
    // After an almost opaque colour the next may be any opacity down to 0.16; after a
    // see-through one it is opaque again.
    a = a > 0.95f ? Random::Range(0.16f, 1.0f) : 1.0f;
    target_ = Rgba(HsvToRgb(Float3(h, s, v)), a);
    const Rgba old = image->color;
    for (int i = 1; i <= n; ++i) {
      image->color = old + (target_ - old) * (static_cast<float>(i) / n);
      co_await Wait(0.02f);
    }
  }
}
