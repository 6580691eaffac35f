// Paging through the palette tabs.
#include "draw/ColorDoorSelect.h"

void ColorDoorSelect::Move(int x) {
  pos = x;
  if (rect) rect->anchoredPosition = Float2(-kPageWidth * x, 0.0f);
}

void ColorDoorSelect::MoveLeft() {
  // Wraps past the end: with len 3, pos 2 goes to 0.
  Move(pos == len - 1 ? 0 : pos + 1);
}

void ColorDoorSelect::MoveRight() {
  Move(pos == 0 ? len - 1 : pos - 1);
}
