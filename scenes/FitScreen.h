// Fits a screen's camera and its interface to the shape of the display. The game is laid out on
// a portrait frame of 18 x 36 world units (1080 x 2160 canvas units): the camera always shows the
// frame's full width, growing taller on narrow phones, and the canvas follows the height on
// screens wider than 1:2 and the width on narrower ones, so one world unit stays 60 canvas
// units on every phone and the board lines up with the buttons around it.
#pragma once

#include "engine/Camera.h"
#include "engine/GameObject.h"

class FitScreen : public Component {
 public:
  // The screen's interface canvas; may be absent, then only the camera is fitted.
  GameObject* canvas = nullptr;
  float devHeight = 36.0f;
  float devWidth = 18.0f;
  // The widest shape the interface is laid out in: on a window wider than 3:4 (a desktop, a
  // tablet turned sideways) the portrait design stands centred at full height and only the
  // backdrop reaches the sides.
  float maxAspect = 0.75f;

  void Awake() override;
  void Start() override;
  // A desktop window can be resized at any time; the fit is worked out again from the size the
  // scene was designed with.
  void Update() override;

  void FitCamera();
  void FitUI();

 private:
  void FindCamera();
  Camera* camera_ = nullptr;
  float designSize_ = 18.0f;
  int fittedWidth_ = -1;
  int fittedHeight_ = -1;
};
