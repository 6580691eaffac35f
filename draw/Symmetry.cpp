// The brush's mode buttons.
#include "draw/Symmetry.h"

#include "draw/Brush.h"
#include "engine/ui/Image.h"

// Each press flips isOpen, and the flag, the sprite and the brush's mode for axie change together;
// without a brush only the first two do.
void Symmetry::Clike() {
  if (isOpen)
    Close();
  else
    Open();
}

void Symmetry::Open() {
  isOpen = true;
  ChangeSprite(sprite1);
  if (brush) brush->OpenMod(axie);
}

void Symmetry::Close() {
  isOpen = false;
  ChangeSprite(sprite0);
  if (brush) brush->CloseMod(axie);
}

void Symmetry::ChangeSprite(const Sprite* sprite) {
  if (auto* image = GetComponent<UI::Image>()) image->sprite = sprite;
}
