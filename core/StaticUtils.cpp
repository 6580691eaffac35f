/*
 * Runs an action after a delay as a routine on the owner; an empty action is skipped after the
 * wait.
 */
#include "core/StaticUtils.h"

namespace {

Routine RunAfter(float delaySeconds, std::function<void()> action) {
  co_await Wait(delaySeconds);
  if (action) action();
}

}  // namespace

RoutineHandle StaticUtils::DelayToDo(Component& owner, float delaySeconds,
                                     std::function<void()> action) {
  return owner.StartRoutine(RunAfter(delaySeconds, std::move(action)));
}
