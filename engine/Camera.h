// An orthographic camera over the world. The game's design frame is a 1:2 portrait of 18 x 36
// world units; the screen-fit logic changes orthographicSize for other shapes.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

class Camera : public Component {
 public:
  float orthographicSize = 18.0f;  // half the visible height in world units
  Rgba backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
  bool clearsScreen = true;

  static Camera* main;

  void Awake() override;
  void OnDestroy() override;

  float aspect() const;  // width / height of the screen
  // Screen points have their origin at the bottom-left corner, y up, in pixels.
  Float3 ScreenToWorldPoint(Float3 screen) const;
  Float3 WorldToScreenPoint(Float3 world) const;
};
