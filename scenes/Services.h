// The objects that live for the whole run: the data manager, the scene loader with its overlay
// and sound, and the frame-rate setter. The first scene makes them; every other scene's builder
// asks for them too, so a scene opened straight away (by a test or a replay) works the same.
#pragma once

#include "engine/Scene.h"

// Creates the persistent services in `scene` unless they already exist.
void EnsureServices(Scene& scene);
