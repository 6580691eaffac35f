// Everything the game registers before its first frame: content and every scene by name.
#pragma once

void RegisterGame();
