// The locking pair of buttons.
#include "draw/FoeButtuns.h"

#include "engine/ui/Image.h"

namespace {

void Look(UI::Button* b, const Sprite* s) {
  if (!b) return;
  if (auto* image = b->GetComponent<UI::Image>()) image->sprite = s;
}

}  // namespace

void FoeButtuns::OpenA() {
  Look(A, AOpen);
  Look(B, BClose);
  // Nothing here unlocks a button again.
  if (B) B->interactable = false;
}

void FoeButtuns::OpenB() {
  Look(A, AClose);
  Look(B, BOpen);
  if (A) A->interactable = false;
}
