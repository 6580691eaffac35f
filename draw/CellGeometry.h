// Where the editor's cells stand in the world and which way a painted cell turns: the board
// geometry that the brush, the bucket and the eraser share, free of any scene.
#pragma once

#include <optional>

#include "engine/Math.h"

namespace board {

// The picture is 16 x 16 cells; cell (x, y) has its centre at world (x, y).
inline constexpr int kSize = 16;
inline constexpr int kLast = kSize - 1;

// The cell under a world point, when the point lies strictly inside the board's edges.
std::optional<Int2> CellAtWorldPoint(Float2 world);

// The cell a world point falls in, also off the board (cells below 0 or above 15), for joining
// two points of a stroke. Far-off points are held within a few boards' widths of the board, so
// a line walked between two such cells stays short.
Int2 CellNearWorldPoint(Float2 world);

// Whether a cell is one of the board's 16 x 16.
inline bool OnBoard(Int2 cell) {
  return cell.x >= 0 && cell.x < kSize && cell.y >= 0 && cell.y < kSize;
}

// The angle (counter-clockwise degrees in the drawing plane) that a freshly painted cell takes
// so that it faces away from the cell painted before it: 270 moving right, 90 moving left, 0
// moving up, 180 moving down. Nothing for the same cell or an exact diagonal, which keeps its
// rotation.
std::optional<float> FacingAngle(Int2 cell, Int2 previous);

// How far a cell turns to reach `target` from `current`: never reduced to the shorter way, and a
// full spin when it already stands there.
float TurnDelta(float current, float target);

}  // namespace board
