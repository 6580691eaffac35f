// The board's background plate, which the scene switches between a list of colours.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

class SpriteRenderer;
class FillInSounds;

class BoardBackground : public Component {
 public:
  std::vector<Rgba> colours;
  SpriteRenderer* sprite = nullptr;
  FillInSounds* sounds = nullptr;

  void Start() override;
  // Shows colour number trunc(f + 0.1): 2.95 gives 3. A number outside the list is ignored.
  void ShowColour(float f);
};
