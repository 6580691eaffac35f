/*
 * Binds the clock's static names to the world's time state and advances that state by one frame
 * per call.
 */
#include "engine/Time.h"

#include "engine/EngineContext.h"
#include "engine/Game.h"

float& Time::deltaTime = Game::World().time.deltaTime;
float& Time::time = Game::World().time.time;
float& Time::realtimeSinceStartup = Game::World().time.realtimeSinceStartup;
int64_t& Time::frameCount = Game::World().time.frameCount;
double& Time::timeExact = Game::World().time.timeExact;
double& Time::realtimeExact = Game::World().time.realtimeExact;

void Time::Advance(double dt) {
  timeExact += dt;
  realtimeExact += dt;
  deltaTime = static_cast<float>(dt);
  // Narrowed from the double total, not summed in float, so rounding does not build up frame after
  // frame.
  time = static_cast<float>(timeExact);
  realtimeSinceStartup = static_cast<float>(realtimeExact);
  ++frameCount;
}
