#include "fillin/FenshuTimeText.h"

#include <cstdio>

#include "core/DataManager.h"
#include "engine/ui/Text.h"
#include "fillin/PintuData.h"
#include "fillin/PintuGameCtrl.h"

std::string FenshuTimeText::FormatTime(int minutes, int seconds) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "|%02d:%02d", minutes, seconds);
  return buf;
}

std::string FenshuTimeText::FormatPercent(int v) {
  return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
}

void FenshuTimeText::Init() {
  index = DataManager::Instance->dataIndex;
  const PintuData& data = *PintuData::Instance;
  if (data.isNew) {
    s = m = 0;
  } else {
    s = data.s;
    m = data.m;
  }
  if (!text) text = GetComponent<UI::Text>();
  // The stored time shows from the first frame, not 00:00 for a second.
  t = FormatTime(m, s);
  label_.reserve(64);
  StartRoutine(TimeAdd());
}

Routine FenshuTimeText::TimeAdd() {
  co_await Wait(1.0f);
  for (;;) {
    // The clock stops with the game: the finishing time stays on the label and in the record.
    if (!(PintuGameCtrl::Instance && PintuGameCtrl::Instance->gameEnd)) {
      if (m < kClockMostMinutes || s < 59) {
        s = s + 1;
        if (s >= 60) {
          s = 0;
          m = m + 1;
        }
      }
      t = FormatTime(m, s);
      if (PintuData::Instance) {
        PintuData::Instance->s = s;
        PintuData::Instance->m = m;
      }
    }
    co_await Wait(1.0f);
  }
}

void FenshuTimeText::Update() {
  if (!text || !DataManager::Instance) return;
  const LibraryEntry* entry = DataManager::Instance->data->Entry(index);
  const int v = entry ? entry->fillIn.progress : 0;
  // Tested before formatting, so a value of 1000 or more never shows as "100.0%" or more.
  if (v >= 1000) FenshuIsMax = true;
  label_.clear();
  if (FenshuIsMax) {
    label_ += max;
  } else {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d.%d%%", v / 10, v % 10);
    label_ += buf;
  }
  label_ += t;
  if (label_ != text->text) text->text = label_;
}
