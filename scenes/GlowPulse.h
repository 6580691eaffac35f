// A pulse of the post-processing glow each time the component is enabled: the light rises,
// holds and falls, then goes out. A third of the enablings give no pulse at all, and half of the
// others pulse at half strength in the frame's own colours, so the screens never glow the same
// way twice.
#pragma once

#include "engine/GameObject.h"
#include "engine/PostProcess.h"
#include "engine/Routine.h"

class GlowPulse : public Component {
 public:
  float intensityMin = 0.2f;
  float intensityMax = 1.0f;
  float time1 = 0.6f;  // rise, seconds
  float time2 = 1.2f;  // hold
  float time3 = 1.5f;  // fall
  PostProcessVolume* profile = nullptr;
  BloomSettings* bloom = nullptr;
  float* intensity = nullptr;

  void OnEnable() override;
  // Stops the pulse and disables the component; enabling it again starts a new pulse.
  void Close();

 private:
  Routine Pulse();
  RoutineHandle pulse_;
};
