/*
 * Runs one routine per enabling that drives the profile's bloom through rise, hold and fall. bloom
 * and intensity point into the profile, so it must outlive the pulse.
 */
#include "scenes/GlowPulse.h"

#include "engine/Math.h"
#include "engine/Random.h"

void GlowPulse::OnEnable() {
  // An earlier pulse must stop first, or two routines would write the same intensity.
  StopRoutine(pulse_);
  pulse_ = RoutineHandle();
  if (!profile) return;
  bloom = &profile->bloom;
  intensity = &bloom->intensity;
  *intensity = intensityMin;
  pulse_ = StartRoutine(Pulse());
}

void GlowPulse::Close() {
  StopRoutine(pulse_);
  pulse_ = RoutineHandle();
  SetEnabled(false);
}

Routine GlowPulse::Pulse() {
  float lo = intensityMin, hi = intensityMax;
  bloom->active = true;
  if (Random::value() < 0.33f) {
    bloom->active = false;
    co_return;
  }
  bloom->colorOverride = true;
  if (Random::value() > 0.5f) {
    bloom->colorOverride = false;
    lo *= 0.5f;
    hi *= 0.5f;
  }
  // One step lasts 0.02 s, so 0.6 s gives 31 steps. The added 1 keeps the divisor above zero when
  // the time is 0.
  const int n = static_cast<int>(time1 * 50.0f) + 1;
  for (int i = 0; i < n; ++i) {
    *intensity = lo + (hi - lo) * static_cast<float>(i) / n;
    co_await Wait(0.02f);
  }
  co_await Wait(time2);
  const int m = static_cast<int>(time3 * 50.0f) + 1;
  for (int j = m; j >= 0; --j) {
    *intensity = lo + (hi - lo) * static_cast<float>(j) / m;
    co_await Wait(0.02f);
  }
  bloom->active = false;
}
