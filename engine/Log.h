// The developer log: normal and error lines, echoed to standard error and kept for tests and
// replay dumps to read back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Log {
 public:
  struct Line {
    bool error;
    std::string text;
  };
  static void Info(std::string_view text);
  static void Error(std::string_view text);
  static const std::vector<Line>& Lines();
  static void Clear();
  // Off in tests, so a suite's output stays readable; the lines are kept either way.
  static void SetEcho(bool on);
  // True when some line so far equals text exactly.
  static bool Contains(std::string_view text);
};
