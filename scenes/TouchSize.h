// How big a finger's target is, in the units phones measure it in. A CSS pixel is the width of
// the portrait column the interface stands in (the whole screen on a phone held upright, the
// centred column of a wider window) divided by 360: a 360-pixel-wide phone's own pixel. Every
// control takes taps over at least 44 of them on its smaller side.
#pragma once

namespace UI {
class Canvas;
}

namespace touch {

inline constexpr float kColumnCssWidth = 360.0f;
inline constexpr float kSmallestTargetCss = 44.0f;

// Screen pixels per CSS pixel on the canvas's column (1 when there is none).
float CssPixel(const UI::Canvas* canvas);
// The smallest side a control's touch area may have, in screen pixels.
inline float SmallestTarget(const UI::Canvas* canvas) {
  return kSmallestTargetCss * CssPixel(canvas);
}

}  // namespace touch
