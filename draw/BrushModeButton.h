// A mode button of the brush: mirror across the horizontal middle line ('X'), across the
// vertical middle line ('Y') or pixel-perfect strokes ('Z').
#pragma once

#include "engine/GameObject.h"
#include "engine/Sprite.h"

class Brush;

class BrushModeButton : public Component {
 public:
  bool isOpen = false;
  Brush* brush = nullptr;
  char16_t mode = u'X';
  const Sprite* sprite0 = nullptr;  // off
  const Sprite* sprite1 = nullptr;  // on

  // The button's press action: toggles the mode.
  void Toggle();
  void Open();
  void Close();
  void ChangeSprite(const Sprite* sprite);
};
