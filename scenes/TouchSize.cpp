/*
 * Converts the canvas's root width to screen pixels and divides by 360: 1080 pixels give 3.
 */
#include "scenes/TouchSize.h"

#include "engine/ui/Canvas.h"

namespace touch {

float CssPixel(const UI::Canvas* canvas) {
  if (!canvas) return 1.0f;
  const float columnPixels = canvas->RootLayout().rect.width * canvas->scaleFactor();
  return columnPixels > 0.0f ? columnPixels / kColumnCssWidth : 1.0f;
}

}  // namespace touch
