// Sets the game's target frame rate once, on the object that survives scene changes.
#pragma once

#include "engine/GameObject.h"

class FrameRate : public Component {
 public:
  int FPS = 60;
  void Awake() override;
};
