// The menu, "Start": the way into the drawing bank, the way into the puzzle library (shown once
// a drawing exists) and the help panel.
#pragma once

#include "engine/Scene.h"

void BuildStartScene(Scene& scene);
