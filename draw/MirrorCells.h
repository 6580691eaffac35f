// The brush's mirrors: a painted cell and its copies across the board's horizontal and vertical
// middle lines, in the order they are painted.
#pragma once

#include <array>

#include "engine/Math.h"

// Writes (x, y), then (x, 15 - y) when mirroring across the horizontal line, then (15 - x, y)
// when mirroring across the vertical line, then (15 - x, 15 - y) when both; returns how many.
// With an even board no cell is its own mirror image, so the cells are always distinct.
int MirrorCells(Int2 cell, bool symmetryX, bool symmetryY, std::array<Int2, 4>& out);
