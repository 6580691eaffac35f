/*
 * Info and Error both pass through Add, which stores the line in one process-wide list before
 * echoing it; Lines hands out that live list, so a later Add or Clear can invalidate references
 * into it.
 */
#include "engine/Log.h"

#include <cstdio>

namespace {
// Built on first use, so logging during static initialisation works.
std::vector<Log::Line>& Store() {
  static std::vector<Log::Line> lines;
  return lines;
}
bool echo = true;

void Add(bool error, std::string_view text) {
  Store().push_back({error, std::string(text)});
  if (echo) {
    std::fprintf(stderr, "%s%.*s\n", error ? "[error] " : "", static_cast<int>(text.size()),
                 text.data());
  }
}
}  // namespace

void Log::Info(std::string_view text) {
  Add(false, text);
}
void Log::Error(std::string_view text) {
  Add(true, text);
}
const std::vector<Log::Line>& Log::Lines() {
  return Store();
}
void Log::Clear() {
  Store().clear();
}
void Log::SetEcho(bool on) {
  echo = on;
}
bool Log::Contains(std::string_view text) {
  for (const auto& l : Store())
    if (l.text == text) return true;
  return false;
}
