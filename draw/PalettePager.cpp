// Paging through the palette tabs.
#include "draw/PalettePager.h"

// Both paging methods wrap the index, then Move stores it and slides the strip: page 2 sits at
// -2000.
void PalettePager::Move(int x) {
  pos = x;
  if (rect) rect->anchoredPosition = Float2(-kPageWidth * x, 0.0f);
}

void PalettePager::MoveLeft() {
  Move(pos == len - 1 ? 0 : pos + 1);
}

void PalettePager::MoveRight() {
  Move(pos == 0 ? len - 1 : pos - 1);
}
