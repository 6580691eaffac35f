// The backdrop's slow colour play: the glow's tint and the backdrop's two colours (the top,
// "_WhiteColor", and the bottom, "_BlackColor") ease between random colours in set ranges, the
// bottom's hue always 0.35 of the wheel after the top's. On a screen left alone the play ends
// with the change in progress and takes up again at the next input (engine/Idle.h).
#pragma once

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/PostProcess.h"
#include "engine/Routine.h"

class BackdropColourPlay : public Component {
 public:
  PostProcessVolume* profile = nullptr;
  BloomSettings* bloom = nullptr;
  bool canChange = true;
  Rgba bloomMax{1.0f};
  Rgba bloomMin{1.0f};
  Material* material = nullptr;  // the backdrop's
  Rgba whiteMin{1.0f};
  Rgba whiteMax{1.0f};
  Rgba BlackMin{0.0f, 0.0f, 0.0f, 1.0f};
  Rgba BlackMax{0.0f, 0.0f, 0.0f, 1.0f};
  float time = 0.5f;

  static Rgba RandomColor(Rgba min, Rgba max);
  static Rgba ComoleColor(Rgba hColor, Rgba svColor);

  void Start() override;
  void Update() override;

 private:
  Routine Change();
  bool resting_ = false;
  Rgba Tint() const { return bloom ? bloom->color : Rgba(1.0f); }
  void SetTint(Rgba c) {
    if (bloom) bloom->color = c;
  }
};
