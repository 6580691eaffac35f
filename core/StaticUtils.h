// Small helpers every screen uses: run an action once after a delay, as a timed sequence that
// belongs to a component, and the null-or-empty test for strings.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

class StaticUtils {
 public:
  // Starts on `mono` a sequence that runs `action` once after `delayTime` seconds, in game time
  // or (ignoreTimeScale) real time. It ends unrun when `mono` is destroyed, disabled or stopped.
  static RoutineHandle DelayToDo(Component& mono, float delayTime, std::function<void()> action,
                                 bool ignoreTimeScale = false);
  static Routine DelayToInvokeDo(float delaySeconds, std::function<void()> action);
  static Routine DelayIgnoreTimeToDo(float delaySeconds, std::function<void()> action);
  // True for an empty string (and for a null character pointer).
  static bool IsNullOrEntry(const std::string& str) { return str.empty(); }
  static bool IsNullOrEntry(const char* str) { return !str || !*str; }
};
