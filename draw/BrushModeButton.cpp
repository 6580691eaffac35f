// The brush's mode buttons.
#include "draw/BrushModeButton.h"

#include "draw/Brush.h"
#include "engine/ui/Image.h"

void BrushModeButton::Toggle() {
  if (isOpen)
    Close();
  else
    Open();
}

void BrushModeButton::Open() {
  isOpen = true;
  ChangeSprite(sprite1);
  // The brush keeps its own flag for each mode, so button and brush must change together.
  if (brush) brush->OpenMode(mode);
}

// The brush also calls this when it opens or closes; repeating it leaves the same state.
void BrushModeButton::Close() {
  isOpen = false;
  ChangeSprite(sprite0);
  if (brush) brush->CloseMode(mode);
}

void BrushModeButton::ChangeSprite(const Sprite* sprite) {
  if (auto* image = GetComponent<UI::Image>()) image->sprite = sprite;
}
