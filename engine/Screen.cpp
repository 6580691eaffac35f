/*
 * Binds the static references to the world's screen fields, so writes land there.
 */
#include "engine/Screen.h"

#include "engine/EngineContext.h"
#include "engine/Game.h"

int& Screen::width = Game::World().screen.width;
int& Screen::height = Game::World().screen.height;
int& Screen::targetFrameRate = Game::World().screen.targetFrameRate;
