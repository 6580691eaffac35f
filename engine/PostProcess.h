// The camera's post-processing: a volume holds the profile (its glow setting) and the layer on
// the camera turns the profile into the work the platform does on the finished frame. The glow
// is a real one: the frame is drawn to an offscreen picture, its bright parts are taken at a
// reduced size, blurred and added back, so bright sprites and text bleed soft light.
#pragma once

#include "engine/GameObject.h"
#include "engine/Renderer.h"

// The profile's glow: switched on and off by the glow pulse while the volume stays on.
struct BloomSettings {
  bool active = false;
  float intensity = 0.0f;
  Rgba color{1.0f};
  // On: the light takes `color`; off: the frame's own colours.
  bool colorOverride = true;
  int downscale = 4;
  int blurPasses = 3;
};

class PostProcessVolume : public Component {
 public:
  BloomSettings bloom;
};

// Reads the volume once per frame while both are enabled; it draws nothing itself.
class PostProcessLayer : public OverlayDrawable {
 public:
  PostProcessVolume* volume = nullptr;
  void Draw(RenderList& out) override;
};
