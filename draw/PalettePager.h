// The pager of the palette tab strip: pages 1000 layout units wide, shown by sliding the strip.
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

class PalettePager : public Component {
 public:
  UI::RectTransform* rect = nullptr;
  int pos = 0;
  int len = 1;

  void Move(int x);
  // The next page (the strip slides left), wrapping from the last to the first.
  void MoveLeft();
  // The previous page, wrapping from the first to the last.
  void MoveRight();

  static constexpr float kPageWidth = 1000.0f;
};
