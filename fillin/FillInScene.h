// The builder of the fill-in puzzle's screen ("Pintu"): the board in the world with its
// background plate, and around it the status label, the entry's name, the back button, the
// change-piece, hint, picture and background buttons, the direction pad with the drop button,
// and the little-picture panel.
#pragma once

#include "engine/Scene.h"

void BuildFillInScene(Scene& scene);

namespace fillinscene {

// Where the camera looks: the board (world -0.5..15.5) in the upper part of the 18 x 36 frame,
// the buttons and the pad below it.
inline constexpr float kCameraX = 7.5f;
inline constexpr float kCameraY = 2.5f;

// The pad's markers, in child order: right first, then counter-clockwise.
inline constexpr const char* kPadNames[8] = {"PadRight", "PadUpRight",  "PadUp",   "PadUpLeft",
                                             "PadLeft",  "PadDownLeft", "PadDown", "PadDownRight"};

}  // namespace fillinscene
