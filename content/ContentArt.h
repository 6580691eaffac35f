// The game's sprites, each drawn procedurally; the names are in content/Content.h.
#pragma once

#include "engine/Sprite.h"

// Draws every sprite of art::kAll into the atlas (with its pivot, scale and nine-slice borders).
void DrawContentArt(SpriteAtlas& atlas);
