// One direction marker of the pad: the step it stands for, the pad's picture for it, and the
// repeat timer of a held direction (a step at once, then one every 0.24 s).
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

class PintuMoveAsix : public Component {
 public:
  Int2 dir{0};
  const Sprite* sprite = nullptr;
  float t = 0.0f;  // seconds until the held direction steps again

  // Called every frame while this direction is held.
  void Move();
};
