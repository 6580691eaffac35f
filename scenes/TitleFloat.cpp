#include "scenes/TitleFloat.h"

#include <cmath>

#include "engine/Idle.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

void TitleFloat::Start() {
  base_ = UI::RectTransform::Of(gameObject()).anchoredPosition;
}

void TitleFloat::Update() {
  if (resting_ && AmbientSettled()) return;
  resting_ = false;
  constexpr float kTurn = 6.2831853f, kHalf = kTurn * 0.5f;
  float next = phase_ + Time::deltaTime / period * kTurn;
  // Settling stops at the next pass through the middle height, so the title never jumps.
  if (AmbientSettled() && std::floor(next / kHalf) != std::floor(phase_ / kHalf)) {
    next = std::floor(next / kHalf) * kHalf;
    resting_ = true;
  }
  phase_ = std::fmod(next, kTurn);
  UI::RectTransform::Of(gameObject()).anchoredPosition =
      base_ + Float2(0, std::sin(phase_) * amplitude);
}
