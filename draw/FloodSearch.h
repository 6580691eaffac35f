// The paint bucket's search: the 4-connected region of cells holding the same palette index as
// the start cell (empty cells, index -1, form regions too), in breadth-first order.
#pragma once

#include <vector>

#include "engine/Math.h"

// Fills `region` with the start cell first, then the region in breadth-first order, neighbours
// taken right, left, up, down. `region` is cleared first; callers keep one buffer with room for
// the whole board so that a fill allocates nothing.
void FloodSearch(const Grid2<int>& picture, Int2 start, std::vector<Int2>& region);
