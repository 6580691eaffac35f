// Resetting an entry's progress and renewing its key.
#include "library/ResetJiaswa.h"

#include "core/DataManager.h"
#include "core/SaveTransaction.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "keys/KeyImport.h"
#include "library/ScrollJigsaw.h"

namespace {

constexpr const char* kNothingSelected = "还未选择目标";
// Follows "的成绩" or "的密匙" when the library record could not be saved: nothing changed.
constexpr const char* kNotSaved = "没能存档，未改动";

bool HasEntry(const KeysData& data, int i) {
  if (data.Entry(i)) return true;
  Log::Error("ResetJiaswa: no library entry " + std::to_string(i));
  return false;
}

// The entry's display name, escaped: it is another player's text.
std::string Shown(const std::string& name) {
  return UI::Text::EscapeRichText(KeyImport::DisplayName(name));
}

}  // namespace

void ResetJiaswa::Start() {
  if (DataManager::Instance) DataManager::Instance->dataIndex = -1;
  if (!button) button = GetComponent<UI::Button>();
  if (button) button->interactable = false;
  StartRoutine(Open());
  isReset = true;
  if (DataManager::Instance) data = DataManager::Instance->data;
}

Routine ResetJiaswa::Open() {
  for (;;) {
    co_await EndOfFrame();
    if (DataManager::Instance && DataManager::Instance->dataIndex >= 0) break;
  }
  if (button) button->interactable = true;
}

void ResetJiaswa::Clike() {
  DataManager* dm = DataManager::Instance;
  if (!dm || !tip) return;
  if (dm->dataIndex < 0) {
    tip->Show(kNothingSelected);
    return;
  }
  if (isReset)
    ResetComleteness();
  else
    RenewaiKey();
}

void ResetJiaswa::ResetComleteness() {
  DataManager* dm = DataManager::Instance;
  if (!dm || !data || !tip) return;
  const int i = dm->dataIndex;
  if (!HasEntry(*data, i)) return;
  const bool saved = SaveChange(*data, [i](KeysData& record) {
    // Both puzzles start this entry afresh; the bests stay, to be beaten.
    LibraryEntry& entry = record.entries[i];
    entry.fillIn = {};
    entry.colourClass = {};
  });
  const std::string name = Shown(data->entries[i].name);
  if (!saved) {
    tip->Show(name + "的成绩" + kNotSaved);
    return;
  }
  tip->Show(name + "的成绩已重置");
  if (scroll) scroll->RefreshEntry(i);
  isReset = false;
  ShowFaceLater(false);
}

void ResetJiaswa::RenewaiKey() {
  DataManager* dm = DataManager::Instance;
  if (!dm || !data || !tip) return;
  const int i = dm->dataIndex;
  if (!HasEntry(*data, i)) return;
  const KeyCheck check = KeyImport::Check(*dm, Clipboard::GetText());
  if (!check.accepted()) {
    tip->Show(check.tip);
    return;
  }
  const bool saved = SaveChange(*data, [&](KeysData& record) {
    LibraryEntry& entry = record.entries[i];
    entry.AddKey(check.key, check.decoded.name);
    // The new key brings a new picture: the bests of the old one do not count for it.
    entry.best = PuzzleBest();
  });
  const std::string name = Shown(data->entries[i].name);
  if (!saved) {
    // Still in renew mode, so the player may try again.
    tip->Show(name + "的密匙" + kNotSaved);
    return;
  }
  tip->Show(name + "的密匙已更新");
  if (scroll) scroll->RefreshEntry(i);
  isReset = true;
  ShowFaceLater(true);
}

void ResetJiaswa::Deselect() {
  isReset = true;
  if (face_) StopRoutine(face_);
  face_ = {};
  ShowFace(true);
}

void ResetJiaswa::ShowFace(bool reset) {
  if (resetUI) resetUI->SetActive(reset);
  if (renewaiUI) renewaiUI->SetActive(!reset);
}

void ResetJiaswa::ShowFaceLater(bool reset) {
  if (face_) StopRoutine(face_);
  face_ = StaticUtils::DelayToDo(*this, kFaceDelay, [this, reset] {
    face_ = {};
    ShowFace(reset);
  });
}
