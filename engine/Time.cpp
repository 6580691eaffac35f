#include "engine/Time.h"

float Time::deltaTime = 0.0f;
float Time::time = 0.0f;
float Time::realtimeSinceStartup = 0.0f;
int64_t Time::frameCount = 0;
double Time::timeExact = 0.0;
double Time::realtimeExact = 0.0;

void Time::Advance(double dt) {
  timeExact += dt;
  realtimeExact += dt;
  deltaTime = static_cast<float>(dt);
  time = static_cast<float>(timeExact);
  realtimeSinceStartup = static_cast<float>(realtimeExact);
  ++frameCount;
}

void Time::Reset() {
  deltaTime = 0.0f;
  time = 0.0f;
  realtimeSinceStartup = 0.0f;
  frameCount = 0;
  timeExact = 0.0;
  realtimeExact = 0.0;
}
