// An orthographic camera over the world: its position and half the visible height in world
// units; the visible width follows the screen's shape.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

class Camera : public Component {
 public:
  float orthographicSize = 18.0f;  // half the visible height in world units
  Rgba backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
  bool clearsScreen = true;

  // The camera the world is drawn and touched through: the first camera, in the order they
  // were switched on, that is enabled in the active scene (or, failing that, among the objects kept
  // across scenes). A scene still being prepared behind the transition has not woken, so its camera
  // waits; a camera that is switched off or destroyed stops being main at once.
  static Camera* main();

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  float aspect() const;  // width / height of the screen
  // Screen points have their origin at the bottom-left corner, y up, in pixels.
  Float3 ScreenToWorldPoint(Float3 screen) const;
  Float3 WorldToScreenPoint(Float3 world) const;
};
