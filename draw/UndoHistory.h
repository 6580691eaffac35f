// The undo history's store of earlier pictures: at most `max` + 1 snapshots, oldest first, and
// the comparison that decides whether an edit made a step at all.
#pragma once

#include <vector>

#include "engine/Math.h"

// True when the two pictures agree in all 256 cells: such an "edit" is no undo step.
bool SamePicture(const Grid2<int>& arr1, const Grid2<int>& arr2);

class UndoHistory {
 public:
  explicit UndoHistory(int max = 9) { SetMax(max); }

  // The history keeps max + 1 snapshots; the room for them is taken once, so storing a step
  // never allocates.
  void SetMax(int max);
  int max() const { return max_; }

  // Appends a snapshot; when it already held more than `max`, the oldest goes.
  void Push(const Grid2<int>& snapshot);
  bool empty() const { return olds_.empty(); }
  int size() const { return static_cast<int>(olds_.size()); }
  const Grid2<int>& Newest() const { return olds_.back(); }
  void PopNewest() { olds_.pop_back(); }
  void Clear() { olds_.clear(); }
  const std::vector<Grid2<int>>& olds() const { return olds_; }

 private:
  int max_ = 9;
  std::vector<Grid2<int>> olds_;
};
