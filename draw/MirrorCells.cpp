// Mirror order of the brush.
#include "draw/MirrorCells.h"

#include "draw/CellGeometry.h"

// Fills the front of `out` with the painted cell and its enabled mirror copies; entries past the
// returned count stay untouched.
int MirrorCells(Int2 cell, bool symmetryX, bool symmetryY, std::array<Int2, 4>& out) {
  int n = 0;
  out[n++] = cell;
  if (symmetryX) out[n++] = Int2(cell.x, board::kLast - cell.y);
  if (symmetryY) out[n++] = Int2(board::kLast - cell.x, cell.y);
  if (symmetryX && symmetryY) out[n++] = Int2(board::kLast - cell.x, board::kLast - cell.y);
  return n;
}
