// The builder of the puzzle library screen ("Library"): the clipboard card with the import
// button, the list of entries, the reset/renew and start buttons, and the toast.
#pragma once

#include "engine/Scene.h"

void BuildLibraryScene(Scene& scene);

namespace libraryscene {

// Height of one line of the list, in canvas units.
inline constexpr float kLineHeight = 190.0f;

}  // namespace libraryscene
