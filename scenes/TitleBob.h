// A gentle float up and down for the title art, so the first screen breathes.
#pragma once

#include "engine/GameObject.h"

class TitleBob : public Component {
 public:
  float amplitude = 14.0f;  // canvas units
  float period = 3.2f;      // seconds
  void Start() override;
  void Update() override;

 private:
  Float2 base_{0.0f};
};
