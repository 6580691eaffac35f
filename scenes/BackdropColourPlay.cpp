/*
 * Start sets one random set of colours at once and launches Change, which eases from the colours
 * on show to a new set, over and over. When the ambient play settles, Change ends itself and
 * leaves resting_ set; Update reads that flag and launches it again, so the two never run side by
 * side. Clearing canChange ends Change without setting resting_, so Update does not revive it.
 */
#include "scenes/BackdropColourPlay.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/Idle.h"
#include "engine/Math.h"
#include "engine/Random.h"

// Hue, saturation and value are drawn independently, so the result need not lie on a straight line
// between the two ends. Alpha is 1 whatever the ends hold.
Rgba BackdropColourPlay::RandomColor(Rgba min, Rgba max) {
  const Float3 a = RgbToHsv(Float3(min)), b = RgbToHsv(Float3(max));
  const Float3 hsv(Random::Range(a.x, b.x), Random::Range(a.y, b.y), Random::Range(a.z, b.z));
  return Rgba(HsvToRgb(hsv), 1.0f);
}

Rgba BackdropColourPlay::ComoleColor(Rgba hColor, Rgba svColor) {
  const Float3 h = RgbToHsv(Float3(hColor)), sv = RgbToHsv(Float3(svColor));
  // fmod wraps the wheel: a hue of 0.8 becomes 1.15 and then 0.15.
  const float hue = std::fmod(h.x + 0.35f, 1.0f);
  return Rgba(HsvToRgb(Float3(hue, sv.y, sv.z)), 1.0f);
}

void BackdropColourPlay::Start() {
  // Unset, the glow is the one of this scene's main camera.
  if (!profile)
    if (Camera* cam = Camera::main(); cam && &cam->gameObject().scene() == &gameObject().scene())
      profile = cam->GetComponent<PostProcessVolume>();
  if (profile) bloom = &profile->bloom;
  SetTint(RandomColor(bloomMin, bloomMax));
  if (material) {
    const Rgba white = RandomColor(whiteMin, whiteMax);
    material->SetColor("_WhiteColor", white);
    material->SetColor("_BlackColor", ComoleColor(white, RandomColor(BlackMin, BlackMax)));
  }
  StartRoutine(Change());
}

void BackdropColourPlay::Update() {
  if (resting_ && !AmbientSettled()) {
    resting_ = false;
    StartRoutine(Change());
  }
}

Routine BackdropColourPlay::Change() {
  while (canChange) {
    if (AmbientSettled()) {
      resting_ = true;
      co_return;
    }
    time = Random::Range(0.2f, 0.7f);
    // The added 1 keeps n above zero for the division below; a time of 0.5 gives 26 steps.
    const int n = static_cast<int>(time * 50.0f) + 1;
    // Starting from what is shown now avoids a jump, also after a rest.
    const Rgba oldTint = Tint();
    const Rgba oldWhite = material ? material->GetColor("_WhiteColor") : Rgba(1.0f);
    const Rgba oldBlack = material ? material->GetColor("_BlackColor") : Rgba(0.0f);
    const Rgba tint = RandomColor(bloomMin, bloomMax);
    const Rgba white = RandomColor(whiteMin, whiteMax);
    const Rgba black = ComoleColor(white, RandomColor(BlackMin, BlackMax));
    for (int i = 1; i <= n && canChange; ++i) {
      const float t = static_cast<float>(i) / n;
      SetTint(oldTint + (tint - oldTint) * t);
      if (material) {
        material->SetColor("_WhiteColor", oldWhite + (white - oldWhite) * t);
        material->SetColor("_BlackColor", oldBlack + (black - oldBlack) * t);
      }
      co_await Wait(0.02f);
    }
  }
}
