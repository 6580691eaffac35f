/*
 * Sets a sprite to a numbered colour from a list and calls the audio controller if one exists.
 */
#include "fillin/BackgroudColorChange.h"

#include "engine/SpriteRenderer.h"
#include "fillin/TianbuAudioCtrl.h"

void BackgroudColorChange::Start() {
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
}

void BackgroudColorChange::SetBackColor(float f) {
  // Adding 0.1 before truncation makes 1.95 pick colour 2, not 1.
  const int i = static_cast<int>(f + 0.1f);
  if (i < 0 || i >= static_cast<int>(colors.size())) return;
  if (sprite) sprite->color = colors[i];
  if (TianbuAudioCtrl::Instance) TianbuAudioCtrl::Instance->PlayEntryBlock();
}
