// The canvas scale factor from the screen size and the reference resolution.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"

namespace UI {

float CanvasScaler::scaleFactor() const {
  if (Screen::width <= 0 || Screen::height <= 0 || referenceResolution.x <= 0.0f ||
      referenceResolution.y <= 0.0f)
    return 1.0f;
  const float logWidth = std::log2(Screen::width / referenceResolution.x);
  const float logHeight = std::log2(Screen::height / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace UI
