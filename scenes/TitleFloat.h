// A gentle float up and down for the title art, so the first screen breathes. On a screen left
// alone it comes to rest at its middle height and floats on from there at the next input.
#pragma once

#include "engine/GameObject.h"

class TitleFloat : public Component {
 public:
  float amplitude = 14.0f;  // canvas units
  float period = 3.2f;      // seconds
  void Start() override;
  void Update() override;

 private:
  Float2 base_{0.0f};
  float phase_ = 0.0f;  // radians
  bool resting_ = false;
};
