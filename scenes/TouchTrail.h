// The finger's trail: while the pointer is down a glowing ribbon chases it at a top speed and a
// cloud of sparkles swirls behind, stirred harder the longer the finger moves; after release
// the ribbon fades, the cloud drifts home and settles, and 4 s later the ribbon's head is parked
// out of sight. A new press cancels the settling. It touches no game data.
#pragma once

#include "engine/Camera.h"
#include "engine/Effects.h"
#include "engine/GameObject.h"
#include "engine/ParticleCloud.h"
#include "engine/Routine.h"
#include "engine/TrailRenderer.h"

class TouchTrail : public Component {
 public:
  Camera* cmr = nullptr;  // the camera that shows the trail; the main one when unset
  TrailRenderer* trail = nullptr;
  Float3 oldPos{0.0f};
  Float3 target{0.0f};
  float speed = 40.0f;
  bool isMove = false;
  GameObject* particle = nullptr;
  ParticleCloud* noise = nullptr;
  MinMax minMax;
  float noiseMin = 0.3f;
  float noiseMax = 0.8f;
  Float3 startPos{0.0f};
  Float3 ex{0.0f};

  static constexpr Float3 kParked{-999.0f, -999.0f, 0.0f};

  void Start() override;
  void Update() override;

 private:
  Routine Excursion();
  Routine Stop();
  Routine Homing();
};
