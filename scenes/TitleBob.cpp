/*
 * Offsets the object's anchored position by a sine of the global time, measured from the position
 * it had at Start.
 */
#include "scenes/TitleBob.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/ui/RectTransform.h"

void TitleBob::Start() {
  base_ = UI::RectTransform::Of(gameObject()).anchoredPosition;
}

void TitleBob::Update() {
  const float phase = Time::time / period * 6.2831853f;
  UI::RectTransform::Of(gameObject()).anchoredPosition =
      base_ + Float2(0, std::sin(phase) * amplitude);
}
