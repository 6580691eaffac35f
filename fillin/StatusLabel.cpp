#include "fillin/StatusLabel.h"

#include <cstdio>

#include "core/ProgressShare.h"
#include "engine/ui/Text.h"
#include "fillin/FillInRules.h"

int StatusLabel::Tenths(int completeness) {
  return progress::FillInShare(completeness);
}

std::string StatusLabel::FormatTime(int minutes, int seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "|%02d:%02d", minutes, seconds);
  return buf;
}

std::string StatusLabel::FormatPercent(int v) {
  return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
}

void StatusLabel::Show(int completeness, int minutes, int seconds) {
  if (!text) text = GetComponent<UI::Text>();
  if (!text) return;
  // Tested before formatting, so a finished picture never shows as "100.0%".
  if (completeness >= fillin::kFullCompleteness) full_ = true;
  label_.clear();
  if (full_) {
    label_ += fullText;
  } else {
    char buf[24];
    const int v = Tenths(completeness);
    std::snprintf(buf, sizeof buf, "%d.%d%%", v / 10, v % 10);
    label_ += buf;
  }
  char time[32];
  std::snprintf(time, sizeof time, "|%02d:%02d", minutes, seconds);
  label_ += time;
  if (label_ != text->text) text->text = label_;
}
