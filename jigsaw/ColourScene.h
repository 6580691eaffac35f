// The colour-class puzzle's screen, "Jigsaw".
#pragma once

#include "engine/Scene.h"

namespace colourscene {
// The camera's centre in world units: the board (cells 0..15) stands in the upper part of the
// screen, the control panel below it.
inline constexpr float kCameraX = 7.5f;
inline constexpr float kCameraY = 1.75f;
}  // namespace colourscene

void BuildColourScene(Scene& scene);
