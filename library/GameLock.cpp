/*
 * Checks once, at scene start, whether the drawing data is empty and sets the entrance and its
 * hint to match.
 */
#include "library/GameLock.h"

#include "core/DataManager.h"
#include "engine/ui/Button.h"

void GameLock::Start() {
  if (!jigsaw || !DataManager::Instance) return;
  const bool locked = DataManager::Instance->data->drawData.empty();
  if (locked) jigsaw->SetActive(false);
  if (lockedHint) lockedHint->SetActive(locked);
}

void UnlockButtons::Unlock() {
  for (UI::Button* b : buttons)
    if (b) b->interactable = true;
}
