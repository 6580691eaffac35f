// Hiding the way into the library until the player has a drawing.
#include "library/LibraryLock.h"

#include "core/Records.h"
#include "engine/ui/Button.h"

void LibraryLock::Start() {
  if (!way || !data) return;
  const bool locked = data->drawData.empty();
  if (locked) way->SetActive(false);
  if (lockedHint) lockedHint->SetActive(locked);
}

void UnlockButtons::Unlock() {
  for (UI::Button* b : buttons)
    if (b) b->interactable = true;
}
