/*
 * Keeps the time of the last input beside the current time; their difference decides whether
 * ambient motion rests.
 */
#include "engine/Idle.h"

#include "engine/Game.h"
#include "engine/Input.h"

void IdleClock::Note(const InputState& input, double now) {
  now_ = now;
  bool active = input.pointerDown || input.pointerUp || input.pointerHeld ||
                input.pointerPosition != lastPointer_ || !input.text.empty() ||
                !input.composition.empty();
  // Only a key going down counts here; one merely held does not restart the count.
  for (bool k : input.keyDown)
    active = active || k;
  lastPointer_ = input.pointerPosition;
  if (active) lastInput_ = now;
}

void IdleClock::Reset(double now) {
  lastInput_ = now_ = now;
}

bool AmbientSettled() {
  const Game* game = Game::Current();
  return game && game->idle().Settled();
}
