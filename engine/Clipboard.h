// The system clipboard through the backend (in memory under the null backend).
#pragma once

#include <string>
#include <string_view>

class Backend;

class Clipboard {
 public:
  static void SetBackend(Backend* backend);
  // Always valid UTF-8: broken bytes read as U+FFFD.
  static std::string GetText();
  static void SetText(std::string_view text);
};
