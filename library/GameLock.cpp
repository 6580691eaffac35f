#include "library/GameLock.h"

#include "core/DataManager.h"
#include "engine/ui/Button.h"

void GameLock::Start() {
  if (!jigsaw || !DataManager::Instance) return;
  if (DataManager::Instance->data->drawData.empty()) jigsaw->SetActive(false);
}

void UnlockButtons::Unlock() {
  for (UI::Button* b : buttons)
    if (b) b->interactable = true;
}
