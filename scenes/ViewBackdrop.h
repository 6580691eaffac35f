// A backdrop in the world that always covers what the camera shows: its layers stand centred on
// the camera and are sized to its view with a margin, again whenever a window is resized or the
// camera moves or zooms, so no strip of bare clear colour shows on a tall phone, a square window
// or a landscape one.
#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

class ViewBackdrop : public Component {
 public:
  struct Layer {
    SpriteRenderer* sprite = nullptr;
    // World units added to the view's width and height.
    float margin = 0.0f;
  };
  const Camera* camera = nullptr;
  std::vector<Layer> layers;

  void Start() override;
  // After the screen fit has run in Update.
  void LateUpdate() override;
  void Fit();

 private:
  // The view of the last fit: its size and its centre.
  Float2 fittedSize_{-1.0f};
  Float2 fittedCentre_{0.0f};
};
