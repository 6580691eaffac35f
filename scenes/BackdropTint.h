// The backdrop's material: its "_WhiteColor" tints the top of the gradient and its
// "_BlackColor" the bottom. The colour play (BackdropColourPlay) changes the material; this shows
// it on the backdrop (one layer, or two images) once per frame.
#pragma once

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/ui/Image.h"
#include "scenes/BackdropImage.h"

class BackdropTint : public Component {
 public:
  Material material;
  BackdropImage* backdrop = nullptr;
  UI::Image* top = nullptr;
  UI::Image* bottom = nullptr;
  void LateUpdate() override;
};
