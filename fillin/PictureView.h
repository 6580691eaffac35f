// A second view of the world, drawn into an interface rectangle: the little picture's square
// from (49.5, 49.5) to (65.5, 65.5), with the hint markers on it, shown in the picture panel.
// The sprites it shows are switched off for the main view and drawn only here.
#pragma once

#include <vector>

#include "engine/Renderer.h"

namespace UI {
class RectTransform;
}

class PictureView : public OverlayDrawable {
 public:
  UI::RectTransform* frame = nullptr;  // where the square is drawn
  std::vector<GameObject*> sources;    // their children are drawn when they stand in the square
  Float2 lower{49.5f};                 // the square's lower-left corner in the world
  float side = 16.0f;

  void Draw(RenderList& out) override;
};
