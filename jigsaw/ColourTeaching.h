// What the colour-class screen teaches: its guided start (what a piece needs, how a cell's class
// follows from its two signs, and one stroke made step by step on the real controls) and its
// rules panel with a little picture of one stroke.
#pragma once

#include "engine/GameObject.h"

class Scene;
class Guide;

namespace colourscene {

// The name the settings record keeps the guide under.
inline constexpr const char* kGuideName = "colour";

// The guide over `canvas`, hidden until it begins; the step, shape, operation and condition
// buttons must already stand on the canvas. A press of any of those buttons answers the step
// that asks for it (the scene calls Did with "step", "shape", "operation" or "condition"), and
// a release on the board answers the last.
Guide& ColourGuide(Scene& scene, GameObject& canvas);
// The rules button at the top of the screen and its panel.
void ColourRulesPanel(Scene& scene, GameObject& canvas);

}  // namespace colourscene
