// A screen left alone comes to rest. The frame loop notes every frame whether the player did
// anything (a press, a move, a key, text); the ambient effects (the backdrop's colour play, the
// drifting aura, the title's float, the finger trail's sparkles) finish the change they are in
// and stay still once the player has been away for `settleSeconds`, and take up again at the
// next input. A still screen lets the loop sleep until an event or a timer is due (Game.h).
#pragma once

#include "engine/Math.h"

struct InputState;

class IdleClock {
 public:
  // Seconds without input after which ambient motion settles.
  double settleSeconds = 4.0;

  // Called by the frame loop once its events are in, with the frame's game time.
  void Note(const InputState& input, double now);
  // Starts the count again, as at a fresh start.
  void Reset(double now);
  double SecondsWithoutInput() const { return now_ - lastInput_; }
  bool Settled() const { return SecondsWithoutInput() >= settleSeconds; }

 private:
  double lastInput_ = 0.0;
  double now_ = 0.0;
  Float2 lastPointer_{0.0f};
};

// Whether the running game's ambient motion should be at rest (false with no game running).
bool AmbientSettled();
