#include "engine/Screen.h"

int Screen::width = 1080;
int Screen::height = 2160;
int Screen::targetFrameRate = 60;
