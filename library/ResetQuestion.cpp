// The questions of the reset/renew button.
#include "library/ResetQuestion.h"

#include "core/DataManager.h"
#include "engine/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Utf8.h"
#include "keys/KeyImport.h"
#include "library/ResetRenewButton.h"
#include "scenes/ConfirmSheet.h"
#include "scenes/Icons.h"
#include "scenes/Theme.h"

std::string NameInSentence(const std::string& name) {
  constexpr int kChars = 8;
  if (UI::Utf8::CountCodePoints(name) <= kChars) return name;
  return name.substr(0, UI::Utf8::OffsetOfCodePoint(name, kChars)) + "…";
}

bool ResetQuestion::asking() const {
  return sheet && sheet->isOpen();
}

void ResetQuestion::GiveSelectionBack() {
  // The sheet's buttons took the selection while it was open; the button gets it back, so that
  // the next tap elsewhere returns it to reset mode exactly as without the sheet.
  if (button && button->button) button->button->Select();
}

void ResetQuestion::Ask() {
  DataManager* dm = button ? button->data : nullptr;
  const int i = dm ? dm->dataIndex : -1;
  if (!button || !sheet || !dm || i < 0 || i >= dm->data->EntryCount()) {
    // Nothing selected (the button says so), or nothing to ask about.
    if (button) button->Press();
    return;
  }
  const std::string name = "「" + NameInSentence(dm->data->Entry(i)->name) + "」";
  if (button->isReset) {
    sheet->Open("从头再拼这幅画？",
                name + "的两种拼图都会清空：\n拼好的块和完成度归零，最好成绩留着。",
                [this](int choice) {
                  GiveSelectionBack();
                  if (choice == kConfirm) button->ResetProgress();
                });
    return;
  }
  // A key the renewal would refuse is answered at once, as before, with nothing to confirm.
  const KeyCheck check = KeyImport::Check(*dm, Clipboard::GetText(), true);
  if (!check.accepted()) {
    button->Press();
    return;
  }
  sheet->Open("换成新版的画？",
              name + "会换成剪贴板里的新版" + "「" + NameInSentence(check.decoded.name) +
                  "」。\n进度留着，最好成绩重新算。",
              [this](int choice) {
                GiveSelectionBack();
                if (choice == kConfirm) button->RenewKey();
              });
}

ConfirmSheet& BuildResetSheet(Scene& scene, GameObject& canvas) {
  return BuildConfirmSheet(scene, canvas, "ResetSheet",
                           {{"ConfirmButton", "确定", kit::icon::kCheck, theme::kCoral},
                            {"CancelButton", "取消", kit::icon::kClose, theme::kPaperShade}},
                           ResetQuestion::kCancel);
}
