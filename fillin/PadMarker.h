// One direction marker of the pad: the step it stands for and the pad's picture while it is
// held.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Sprite.h"

class PadMarker : public Component {
 public:
  Int2 dir{0};
  const Sprite* sprite = nullptr;
};
