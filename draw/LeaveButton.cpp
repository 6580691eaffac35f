// Leaving the editor, and asking first when the picture has changes the bank does not hold.
#include "draw/LeaveButton.h"

#include "core/DataManager.h"
#include "draw/ColorManager.h"
#include "draw/EditorCanvas.h"
#include "draw/EditorPalette.h"
#include "draw/SaveButton.h"
#include "draw/SaveCheck.h"
#include "draw/UnsavedChanges.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "scenes/ConfirmSheet.h"
#include "scenes/SceneButtons.h"

namespace {
constexpr const char* kTitle = "这幅画还没保存";
constexpr const char* kQuestion = "离开前要保存吗？\n不保存的话，这次画的会丢掉。";
}  // namespace

bool LeaveButton::HasUnsavedChanges() const {
  if (!canvas || !DataManager::Instance) return false;
  const DataManager& dm = *DataManager::Instance;
  const int palette = colors && colors->palette ? colors->palette->index : -1;
  return ::HasUnsavedChanges(*dm.data, dm.dataIndex, palette, name ? name->text() : "",
                             canvas->indexList);
}

void LeaveButton::Back() {
  if (sheet && sheet->isOpen()) return;
  if (!sheet || !HasUnsavedChanges()) {
    Leave();
    return;
  }
  Ask({});
}

void LeaveButton::Ask(const std::string& warning) {
  sheet->Open(kTitle, kQuestion, [this](int choice) { Answer(choice); });
  // A picture that cannot be saved yet says what is missing, and its save choice is dimmed.
  const std::string missing =
      canvas ? CheckBeforeSave(name ? name->text() : "", canvas->indexList) : std::string();
  if (!missing.empty()) {
    sheet->Warn(missing);
    if (UI::Button* save = sheet->choices[kSaveAndLeave]) save->interactable = false;
    return;
  }
  sheet->Warn(warning);
}

void LeaveButton::Answer(int choice) {
  switch (choice) {
    case kSaveAndLeave:
      // The save tells its own result in the tip line; only a picture the bank now holds leaves.
      if (saver && saver->Save()) {
        Leave();
      } else {
        Ask(savetext::kSaveFailed);
      }
      break;
    case kDiscard:
      Leave();
      break;
    default:
      break;  // keep drawing
  }
}

void LeaveButton::Leave() {
  if (UI::Button* b = GetComponent<UI::Button>()) b->interactable = false;
  if (auto* back = GetComponent<::Back>()) back->BackScene("DrawBank");
}
