// Snapshot store of the undo history.
#include "draw/UndoHistory.h"

#include <algorithm>
#include <cassert>

bool SamePicture(const Grid2<int>& arr1, const Grid2<int>& arr2) {
  return arr1 == arr2;
}

void UndoHistory::SetMax(int max) {
  assert(max >= 0 && "the undo history needs room for at least one snapshot");
  max_ = std::max(max, 0);
  olds_.reserve(static_cast<size_t>(max_) + 2);
}

void UndoHistory::Push(const Grid2<int>& snapshot) {
  const int n = size();
  olds_.push_back(snapshot);
  // n was taken before the append: with max_ at 9, the eleventh push briefly holds eleven
  // snapshots, the room SetMax reserved, then drops the oldest.
  if (n > max_) olds_.erase(olds_.begin());
}
