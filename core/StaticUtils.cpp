#include "core/StaticUtils.h"

#include "engine/Time.h"

RoutineHandle StaticUtils::DelayToDo(Component& mono, float delayTime, std::function<void()> action,
                                     bool ignoreTimeScale) {
  return mono.StartRoutine(ignoreTimeScale ? DelayIgnoreTimeToDo(delayTime, std::move(action))
                                           : DelayToInvokeDo(delayTime, std::move(action)));
}

Routine StaticUtils::DelayToInvokeDo(float delaySeconds, std::function<void()> action) {
  co_await Wait(delaySeconds);
  if (action) action();
}

Routine StaticUtils::DelayIgnoreTimeToDo(float delaySeconds, std::function<void()> action) {
  const double start = Time::realtimeExact;
  // Tested at once and then once per frame, so a delay of 0 or less runs in the first step.
  while (Time::realtimeExact + kTimeEpsilon < start + delaySeconds)
    co_await NextFrame();
  if (action) action();
}
