// A button row's helper: presses its default button when the scene starts (the editor opens
// the brush this way, exactly as a tap would) and shows one of several looks on an image.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class DefaultToolPress : public Component {
 public:
  UI::Button* startButton = nullptr;
  UI::Image* image = nullptr;
  std::vector<const Sprite*> sprites;

  void Start() override {
    if (startButton) startButton->Press();
  }
  void Open(int x) {
    if (image && x >= 0 && x < static_cast<int>(sprites.size())) image->sprite = sprites[x];
  }
};
