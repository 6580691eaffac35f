// Saving the picture as a share key.
#include "draw/Enter.h"

#include "core/DataManager.h"
#include "core/StaticUtils.h"
#include "draw/BumfsManage.h"
#include "draw/ColorManager.h"
#include "draw/SaveCheck.h"
#include "engine/Clipboard.h"
#include "engine/Log.h"
#include "engine/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "keys/LinkBase.h"

UI::Button* Enter::button() const {
  return GetComponent<UI::Button>();
}

void Enter::Play(const AudioClip* clip) {
  if (!audioSource || !clip) return;
  audioSource->clip = clip;
  audioSource->Play();
}

void Enter::ClearLater() {
  StaticUtils::DelayToDo(*this, 1.0f, [this] {
    if (tip) tip->text.clear();
    if (UI::Button* b = button()) b->interactable = true;
  });
}

void Enter::ShowSaveFailed() {
  if (tip) tip->text = savetext::kSaveFailed;
  Play(errorClip);
  StaticUtils::DelayToDo(*this, 1.0f, [this] {
    if (UI::Button* b = button()) b->interactable = true;
  });
  StaticUtils::DelayToDo(*this, savetext::kSaveFailedSeconds, [this] {
    // A later message (another save, the leave notice) stays.
    if (tip && tip->text == savetext::kSaveFailed) tip->text.clear();
  });
}

void Enter::Refuse(const std::string& message) {
  if (tip) tip->text = message;
  if (UI::Button* b = button()) b->interactable = false;
  Play(errorClip);
  ClearLater();
}

void Enter::DownEnter() {
  if (!bumfs || !colorManager || !colorManager->door || !DataManager::Instance) return;
  const std::string name = inputText ? inputText->text() : std::string();
  const std::string failed = CheckBeforeSave(name, bumfs->indexList);
  if (!failed.empty()) {
    Refuse(failed);
    return;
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
      KeyManager::Encode(colorManager->door->index, name, bumfs->indexList, dm.dataIndex);
  if (made.status != KeyManager::noError) {
    // A name the key cannot carry (half of a surrogate pair after the shift): saving an empty
    // key would replace the drawing with nothing, so the save is refused like the other
    // mistakes.
    Refuse(std::string("Error ---- ") + made.status);
    return;
  }
  Log::Info(made.key + "\n" + Storage::Folder());
  if (!dm.SaveDrawData(made.key, name)) {
    // The bank entry was put back as it was, and the picture stays open with every stroke, so
    // the player can free some room and press save again. The clipboard keeps what it had: a
    // key the bank does not hold would be taken for someone else's picture by the library.
    ShowSaveFailed();
    return;
  }
  // The key goes to the clipboard once the bank holds it, as its link when links can be made.
  const std::string shared = LinkBase::ShareText(made.key);
  Clipboard::SetText(shared);
  if (tip) tip->text = shared == made.key ? savetext::kSaved : savetext::kSavedLink;
  Play(savedClip);
  ClearLater();
}
