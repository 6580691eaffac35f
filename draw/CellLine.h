// The cells a finger crosses between two frames: when a stroke moves more than one cell in a
// frame, the brush paints the line of cells between the two points as if the finger had passed
// over each of them.
#pragma once

#include <cstdlib>

#include "engine/Math.h"

namespace board {

// Calls visit(cell) for each cell of the line from `from` to `to`, `from` left out and `to`
// last, in the order a finger moving from one to the other meets them. The line is eight-way
// connected and one cell wide: each cell is a side or a corner neighbour of the one before, and
// no cell is visited twice, so a move to a neighbouring cell visits that cell alone. Nothing is
// visited when the two are the same cell. Nothing here allocates.
template <typename Visit>
void ForEachCellOnLine(Int2 from, Int2 to, Visit&& visit) {
  const int dx = std::abs(to.x - from.x);
  const int dy = -std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int error = dx + dy;
  Int2 c = from;
  while (c != to) {
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      c.x += sx;
    }
    if (twice <= dx) {
      error += dx;
      c.y += sy;
    }
    visit(c);
  }
}

}  // namespace board
