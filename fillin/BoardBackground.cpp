/*
 * Recolours a sprite from a numbered list and then plays a sound; a number outside the list does
 * neither.
 */
#include "fillin/BoardBackground.h"

#include "engine/SpriteRenderer.h"
#include "fillin/FillInSounds.h"

void BoardBackground::Start() {
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
}

void BoardBackground::ShowColour(float f) {
  const int i = static_cast<int>(f + 0.1f);
  if (i < 0 || i >= static_cast<int>(colours.size())) return;
  if (sprite) sprite->color = colours[i];
  if (sounds) sounds->PlayEnter();
}
