// Game time. The game runs on a real clock; tests and replays run on a fixed step so that every
// timing is exact and repeatable. The time scale is always 1.
#pragma once

#include <cstdint>

struct TimeState {
  float deltaTime = 0.0f;
  float time = 0.0f;
  float realtimeSinceStartup = 0.0f;
  int64_t frameCount = 0;
  double timeExact = 0.0;
  double realtimeExact = 0.0;
};

// The world's clock (engine/EngineContext.h), under the names the game reads it by.
class Time {
 public:
  static float& deltaTime;
  static float& time;                  // game time at the start of this frame
  static float& realtimeSinceStartup;  // wall-clock seconds (fixed-step runs count steps too)
  static int64_t& frameCount;
  // Exact clock in double precision; `time` is its float view.
  static double& timeExact;
  static double& realtimeExact;

  // Advances both clocks by one frame of `dt` seconds.
  static void Advance(double dt);
};

// Waits compare against this tolerance, so a wait of 0.5 s on a 1/60 s step ends on frame 30 and
// not 31 because of rounding.
inline constexpr double kTimeEpsilon = 1e-6;
