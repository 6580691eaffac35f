// Shifting the picture one cell for the eraser's direction buttons.
#include "draw/PictureShift.h"

#include "draw/CellGeometry.h"

namespace {

// Shifts the picture in place, line by line, and records the cells left empty. Each direction
// copies lines from their neighbours, starting at the edge the picture moves toward, and then
// clears the line at the opposite edge. The order matters: a line must be read as a source before
// it is overwritten, or one line would smear across the whole board.
void Copy(Grid2<int>& picture, Int2 to, Int2 from, std::vector<Int2>& emptied) {
  picture[to] = picture[from];
  if (picture[to] == -1) emptied.push_back(to);
}

void ClearEdge(Grid2<int>& picture, Int2 cell, std::vector<Int2>& emptied) {
  picture[cell] = -1;
  emptied.push_back(cell);
}

}  // namespace

bool ShiftPicture(Grid2<int>& picture, int direction, std::vector<Int2>& emptied) {
  using board::kLast;
  emptied.clear();
  switch (static_cast<ShiftDirection>(direction)) {
    case ShiftDirection::Right:
      // Column 15 takes column 14, then 14 takes 13, down to 1 taking 0; the old column 15 is the
      // one lost.
      for (int x = kLast; x >= 1; --x)
        for (int y = 0; y <= kLast; ++y)
          Copy(picture, Int2(x, y), Int2(x - 1, y), emptied);
      for (int y = 0; y <= kLast; ++y)
        ClearEdge(picture, Int2(0, y), emptied);
      return true;
    case ShiftDirection::Up:
      for (int y = kLast; y >= 1; --y)
        for (int x = 0; x <= kLast; ++x)
          Copy(picture, Int2(x, y), Int2(x, y - 1), emptied);
      for (int x = 0; x <= kLast; ++x)
        ClearEdge(picture, Int2(x, 0), emptied);
      return true;
    case ShiftDirection::Left:
      for (int x = 0; x < kLast; ++x)
        for (int y = 0; y <= kLast; ++y)
          Copy(picture, Int2(x, y), Int2(x + 1, y), emptied);
      for (int y = 0; y <= kLast; ++y)
        ClearEdge(picture, Int2(kLast, y), emptied);
      return true;
    case ShiftDirection::Down:
      for (int y = 0; y < kLast; ++y)
        for (int x = 0; x <= kLast; ++x)
          Copy(picture, Int2(x, y), Int2(x, y + 1), emptied);
      for (int x = 0; x <= kLast; ++x)
        ClearEdge(picture, Int2(x, kLast), emptied);
      return true;
  }
  return false;
}
