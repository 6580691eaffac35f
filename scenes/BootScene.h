// The first scene, "Boot": it makes the services that live for the whole run, shows the title
// and the player's name (or asks for one), then moves on to the menu.
#pragma once

#include "engine/Scene.h"

void BuildBootScene(Scene& scene);
