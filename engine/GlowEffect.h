// The camera's glow (bloom): bright sprites bleed soft light around themselves, and a faint wash
// lifts the middle of the screen. Intensity and colour are what the glow pulse and the backdrop's
// colour drift animate.
#pragma once

#include "engine/Material.h"
#include "engine/Renderer.h"

struct Sprite;

// Without programmable shaders there is no blurred copy of the frame to add back, so the glow is
// faked from what the frame already holds: after the world is drawn it walks the world's quads
// and lays a soft round spot, added, behind each one bright enough (a few hundred quads at most,
// so this stays cheap). It is an overlay that sorts before every canvas, so text and buttons
// never glow, as with the camera's post-processing.
class GlowEffect : public OverlayDrawable {
 public:
  static constexpr int kSortingOrder = -1000000;

  // Switched on and off by the glow pulse while the component (the post-processing) stays on.
  bool active = true;
  float intensity = 1.0f;
  Rgba color{1.0f};
  // On: the glow takes `color` (times the sprite's own colour); off: the sprite's colour only.
  bool colorOverride = true;
  // How bright a sprite must be to glow: its strongest channel times its opacity, 0..1.
  float threshold = 0.7f;
  // Spot size relative to the sprite it surrounds.
  float spread = 2.2f;
  // Strength of the spot and of the wash per unit of intensity.
  float spotGain = 0.2f;
  float washGain = 0.08f;
  // A cap on spots per frame, so a screen full of bright tiles costs a bounded amount.
  int maxSpots = 400;
  // The soft round picture each spot and the wash are drawn with (the content's glow sprite).
  // Without it the spots are skipped and the wash is a plain radial fan.
  const Sprite* sprite = nullptr;

  GlowEffect() { sortingOrder = kSortingOrder; }
  void Draw(RenderList& out) override;
  // Spots laid in the last frame.
  int spotCount() const { return spotCount_; }

 private:
  Material wash_;
  int spotCount_ = 0;
};
