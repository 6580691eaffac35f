// Resetting an entry's progress and renewing its key.
#include "library/ResetRenewButton.h"

#include "core/DataManager.h"
#include "core/SaveTransaction.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichText.h"
#include "keys/KeyImport.h"
#include "library/LibraryList.h"

namespace {

constexpr const char* kNothingSelected = "先在列表里点选一幅画";
// Follows "的成绩" or "的密匙" when the library record could not be saved: nothing changed.
constexpr const char* kNotSaved = "没能存档，未改动";

bool HasEntry(const LibraryRecord& data, int i) {
  if (data.Entry(i)) return true;
  Log::Error("ResetRenewButton: no library entry " + std::to_string(i));
  return false;
}

// The entry's display name, escaped: it is another player's text.
std::string Shown(const std::string& name) {
  return UI::RichTextParser::Escape(KeyImport::DisplayName(name));
}

}  // namespace

void ResetRenewButton::Start() {
  if (data) data->dataIndex = -1;
  if (!button) button = GetComponent<UI::Button>();
  if (button) button->interactable = false;
  StartRoutine(Open());
  isReset = true;
}

Routine ResetRenewButton::Open() {
  for (;;) {
    co_await EndOfFrame();
    if (data && data->dataIndex >= 0) break;
  }
  if (button) button->interactable = true;
}

void ResetRenewButton::Press() {
  if (!data || !tip) return;
  if (data->dataIndex < 0) {
    tip->Show(kNothingSelected);
    return;
  }
  if (isReset)
    ResetProgress();
  else
    RenewKey();
}

void ResetRenewButton::ResetProgress() {
  if (!data || !tip) return;
  LibraryRecord& record = *data->data;
  const int i = data->dataIndex;
  if (!HasEntry(record, i)) return;
  const bool saved = SaveChange(record, [i](LibraryRecord& record) {
    // Both puzzles start this entry afresh; the bests stay, to be beaten.
    record.entries[i].StartPuzzlesAfresh();
  });
  const std::string name = Shown(record.entries[i].name);
  if (!saved) {
    tip->Show(name + "的成绩" + kNotSaved);
    return;
  }
  tip->Show(name + "的成绩已重置");
  if (list) list->RefreshEntry(i);
  isReset = false;
  ShowFaceLater(false);
}

void ResetRenewButton::RenewKey() {
  if (!data || !tip) return;
  LibraryRecord& record = *data->data;
  const int i = data->dataIndex;
  if (!HasEntry(record, i)) return;
  const KeyCheck check = KeyImport::Check(*data, Clipboard::GetText());
  if (!check.accepted()) {
    tip->Show(check.tip);
    return;
  }
  const bool saved = SaveChange(record, [&](LibraryRecord& r) {
    LibraryEntry& entry = r.entries[i];
    entry.AddKey(check.key, check.decoded.name);
    // The new key brings a new picture: the bests of the old one do not count for it.
    entry.best = PuzzleBest();
  });
  const std::string name = Shown(record.entries[i].name);
  if (!saved) {
    // Still in renew mode, so the player may try again.
    tip->Show(name + "的密匙" + kNotSaved);
    return;
  }
  tip->Show(name + "的密匙已更新");
  if (list) list->RefreshEntry(i);
  isReset = true;
  ShowFaceLater(true);
}

void ResetRenewButton::Deselect() {
  isReset = true;
  if (face_) StopRoutine(face_);
  face_ = {};
  ShowFace(true);
}

void ResetRenewButton::ShowFace(bool reset) {
  if (resetFace) resetFace->SetActive(reset);
  if (renewFace) renewFace->SetActive(!reset);
}

void ResetRenewButton::ShowFaceLater(bool reset) {
  if (face_) StopRoutine(face_);
  face_ = StaticUtils::DelayToDo(*this, kFaceDelay, [this, reset] {
    face_ = {};
    ShowFace(reset);
  });
}
