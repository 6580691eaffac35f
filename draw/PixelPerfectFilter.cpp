// The pixel-perfect filter of the brush.
#include "draw/PixelPerfectFilter.h"

const Int2 PixelPerfectFilter::dead = Int2(999, 999);

Int2 PixelPerfectFilter::Add(int x, int y) {
  const Int2 c(x, y);
  if (first == dead) {
    // The first cell of a stroke is painted at once.
    first = old = now = c;
    return c;
  }
  if (c == now) return dead;  // still in the same cell
  first = old;
  old = now;
  now = c;
  const Int2 d = now - first;
  if (d.x * d.x + d.y * d.y == 2) {
    // `old` was the corner of an L between two diagonal neighbours: drop it and paint the new
    // cell at once, starting afresh from it.
    first = old = now = c;
    return c;
  }
  // The middle cell is no corner after all; the new cell waits for the next move (or the
  // release).
  return old;
}
