// A decoration whose colour drifts for ever: every `time` seconds it eases to a new random
// colour, the hue jumping between the two halves of the wheel, and now and then it turns
// see-through for one change. On a screen left alone it rests after the change in progress
// and drifts on at the next input (engine/Idle.h).
#pragma once

#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

class ColourDrift : public Component {
 public:
  UI::Image* image = nullptr;  // the image on the same object, found when the scene starts
  float time = 2.0f;           // seconds per colour change
  float sMax = 0.6f;           // the highest saturation

  void Start() override;
  void Update() override;
  // The colour the drift is easing to now.
  Rgba target() const { return target_; }

 private:
  Routine Drift();
  Rgba target_{1.0f};
  // The drift's state, kept across a rest.
  float hue_ = 0.0f, saturation_ = 0.0f, alpha_ = 1.0f;
  bool resting_ = false;
};
