// Saving the picture as a share key.
#include "draw/SaveButton.h"

#include "core/DataManager.h"
#include "core/StaticUtils.h"
#include "draw/ColorManager.h"
#include "draw/EditorCanvas.h"
#include "draw/SaveCheck.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "keys/LinkBase.h"

UI::Button* SaveButton::button() const {
  return GetComponent<UI::Button>();
}

void SaveButton::Play(const AudioClip* clip) {
  if (!audioSource || !clip) return;
  audioSource->clip = clip;
  audioSource->Play();
}

void SaveButton::ClearLater() {
  if (clear_) StopRoutine(clear_);
  clear_ = StaticUtils::DelayToDo(*this, 1.0f, [this] {
    clear_ = {};
    if (tip) tip->text.clear();
    if (UI::Button* b = button()) b->interactable = true;
  });
}

void SaveButton::ShowSaveFailed() {
  if (tip) tip->text = savetext::kSaveFailed;
  Play(errorClip);
  // A save that did not reach the disk may be tried again at once.
  if (UI::Button* b = button()) b->interactable = true;
  if (clear_) StopRoutine(clear_);
  clear_ = StaticUtils::DelayToDo(*this, savetext::kSaveFailedSeconds, [this] {
    clear_ = {};
    // A later message (another save) stays.
    if (tip && tip->text == savetext::kSaveFailed) tip->text.clear();
  });
}

void SaveButton::Refuse(const std::string& message) {
  // The button stays pressable: a second press answers again and shows the message afresh.
  if (tip) tip->text = message;
  Play(errorClip);
  ClearLater();
}

bool SaveButton::Save() {
  if (!canvas || !colorManager || !colorManager->palette || !DataManager::Instance) return false;
  const std::string name = inputText ? inputText->text() : std::string();
  const std::string failed = CheckBeforeSave(name, canvas->indexList);
  if (!failed.empty()) {
    Refuse(failed);
    return false;
  }
  if (tip) tip->text = savetext::kMaking;
  if (UI::Button* b = button()) b->interactable = false;

  DataManager& dm = *DataManager::Instance;
  const int count = static_cast<int>(dm.data->drawData.size());
  if (dm.dataIndex < 0 || dm.dataIndex > count) {
    // The editor always sets the index before anyone can paint, but an index that points
    // nowhere would make the data manager refuse the save after the player was told it
    // worked; the picture goes into a new entry instead.
    Log::Error("DataIndexError: saving as a new drawing");
    dm.dataIndex = count;
  }
  const EncodedKey made =
      KeyManager::Encode(colorManager->palette->index, name, canvas->indexList, dm.dataIndex);
  if (made.status != KeyManager::noError) {
    // A name the key cannot carry (half of a surrogate pair after the shift): saving an empty
    // key would replace the drawing with nothing, so the save is refused like the other
    // mistakes.
    Refuse(made.status);
    return false;
  }
  Log::Info(made.key + "\n" + Storage::Folder());
  if (!dm.SaveDrawData(made.key, name)) {
    // The bank entry was put back as it was, and the picture stays open with every stroke, so
    // the player can free some room and press save again. The clipboard keeps what it had: a
    // key the bank does not hold would be taken for someone else's picture by the library.
    ShowSaveFailed();
    return false;
  }
  // The key goes to the clipboard once the bank holds it, as its link when links can be made.
  const std::string shared = LinkBase::ShareText(made.key);
  Clipboard::SetText(shared);
  if (tip) tip->text = shared == made.key ? savetext::kSaved : savetext::kSavedLink;
  Play(savedClip);
  ClearLater();
  return true;
}
