// The brush's pixel-perfect filter: it paints each cell of a stroke one move late so that it can
// drop the corner cell of every L-shaped step, and diagonal strokes come out one cell wide.
#pragma once

#include "engine/Math.h"

struct PixelPerfectFilter {
  // No board has this cell: it marks "no cell here".
  static const Int2 dead;

  // The last three distinct cells of the stroke, oldest first.
  Int2 first = dead;
  Int2 old = dead;
  Int2 now = dead;

  // Takes the cell under the pointer; returns the cell to paint now, or `dead`.
  Int2 Add(int x, int y);
};
