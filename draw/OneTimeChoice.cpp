// The locking pair of buttons.
#include "draw/OneTimeChoice.h"

#include "engine/ui/Image.h"

namespace {

void Look(UI::Button* b, const Sprite* s) {
  if (!b) return;
  if (auto* image = b->GetComponent<UI::Image>()) image->sprite = s;
}

}  // namespace

void OneTimeChoice::ChooseFirst() {
  Look(first, firstChosen);
  Look(second, secondLocked);
  // Nothing here unlocks a button again.
  if (second) second->interactable = false;
}

void OneTimeChoice::ChooseSecond() {
  Look(first, firstLocked);
  Look(second, secondChosen);
  if (first) first->interactable = false;
}
