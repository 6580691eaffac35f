// Small helpers every screen uses: run an action once after a delay, as a timed sequence that
// belongs to a component, and the null-or-empty test for strings.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

class StaticUtils {
 public:
  // Starts on `owner` a sequence that runs `action` once after `delaySeconds` of game time. It
  // ends unrun when `owner` is destroyed, disabled or stopped.
  static RoutineHandle DelayToDo(Component& owner, float delaySeconds,
                                 std::function<void()> action);
  // True for an empty string (and for a null character pointer).
  static bool IsNullOrEmpty(const std::string& str) { return str.empty(); }
  static bool IsNullOrEmpty(const char* str) { return !str || !*str; }
};
