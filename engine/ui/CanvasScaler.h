// Scales a canvas to the screen: the layout is made for a reference resolution, and the canvas
// grows or shrinks with the screen's width, its height, or a blend of the two.
#pragma once

#include "engine/GameObject.h"

namespace UI {

class CanvasScaler : public Component {
 public:
  Float2 referenceResolution{1080.0f, 2160.0f};
  // 0 follows the width, 1 the height; values between blend the two on a log scale, so a
  // screen twice as wide and half as tall keeps the size at 0.5.
  float matchWidthOrHeight = 0.0f;

  // Screen pixels per canvas unit for the current screen size.
  float scaleFactor() const;
};

}  // namespace UI
