// The eraser's shift of the whole picture by one cell. The line pushed over the edge is lost
// (the picture does not wrap) and the opposite edge line becomes empty.
#pragma once

#include <vector>

#include "engine/Math.h"

enum class ShiftDirection : int { Right = 0, Up = 1, Left = 2, Down = 3 };

// Shifts `picture` by one cell. `emptied` receives, in the order the eraser clears them, every
// destination that holds -1 after its copy and then the whole new edge line (which may repeat
// no cell: each cell is copied at most once and the edge line is never a copy's destination).
// Returns false, changing nothing, for a direction outside 0..3.
bool ShiftPicture(Grid2<int>& picture, int direction, std::vector<Int2>& emptied);
