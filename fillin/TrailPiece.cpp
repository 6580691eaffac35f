/*
 * Drives the fade from a single age: Fade resets it, and Update adds the frame time and picks the
 * opacity for the phase reached. Past the last step the object is deactivated.
 */
#include "fillin/TrailPiece.h"

#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

void TrailPiece::Fade(Rgba color) {
  color_ = color;
  age_ = 0.0f;
  running_ = true;
  Float3 p = transform().localPosition;
  transform().localPosition = Float3(p.x, p.y, 3.0f);
  Show(0.3f);
}

void TrailPiece::Show(float alpha) {
  if (auto* r = GetComponentInChildren<SpriteRenderer>()) r->color = Rgba(Float3(color_), alpha);
}

void TrailPiece::Update() {
  if (!running_) return;
  age_ += Time::deltaTime;
  // 0.25 s at 0.3, 0.2 s at 1, 0.02 s at 0.91, then 29 steps of 0.02 s each 0.03 fainter.
  constexpr float kBright = 0.25f, kFadeStart = 0.45f, kStep = 0.02f;
  if (age_ < kBright) return;
  if (age_ < kFadeStart) {
    Show(1.0f);
    return;
  }
  // The small addition keeps rounding from losing a step on a boundary: age 0.51 gives step 3,
  // opacity 0.82.
  const int step = static_cast<int>((age_ - kFadeStart) / kStep + 1e-4f);
  if (step > 29) {
    running_ = false;
    gameObject().SetActive(false);
    return;
  }
  Show(0.91f - 0.03f * step);
}
