/*
 * Composes the label from completeness, counted in tenths of a percent, and the clock, then hands
 * it to the text component. Once completeness has reached 1000 the full text stays.
 */
#include "fillin/StatusLabel.h"

#include <cstdio>

#include "engine/ui/Text.h"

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
  // Tested before formatting, so a value of 1000 or more never shows as "100.0%" or more.
  if (completeness >= 1000) full_ = true;
  // Nothing here resets full_, so 1000 followed by 990 still shows fullText, not "99.0%".
  label_.clear();
  if (full_) {
    label_ += fullText;
  } else {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d.%d%%", completeness / 10, completeness % 10);
    label_ += buf;
  }
  char time[32];
  std::snprintf(time, sizeof time, "|%02d:%02d", minutes, seconds);
  label_ += time;
  if (label_ != text->text) text->text = label_;
}
