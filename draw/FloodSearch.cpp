// Breadth-first search over the picture for the paint bucket.
#include "draw/FloodSearch.h"

#include <array>

void FloodSearch(const Grid2<int>& picture, Int2 start, std::vector<Int2>& region) {
  region.clear();
  if (!Grid2<int>::Contains(start.x, start.y)) return;
  const int target = picture[start];
  // `region` doubles as the queue: the cells before `head` have been taken from it (the visited
  // set, in the order they were taken), the cells from `head` on are waiting. A cell is marked
  // when it enters the queue, which is the same as testing both the queue and the visited set.
  Grid2<bool> queued;
  queued.Fill(false);
  region.push_back(start);
  queued[start] = true;
  static constexpr std::array<Int2, 4> kSteps = {Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)};
  for (size_t head = 0; head < region.size(); ++head) {
    const Int2 p = region[head];
    for (const Int2& step : kSteps) {
      const Int2 n = p + step;
      if (!Grid2<int>::Contains(n.x, n.y) || queued[n] || picture[n] != target) continue;
      queued[n] = true;
      region.push_back(n);
    }
  }
}
