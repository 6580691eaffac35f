// The editor's palette manager: the active palette, the selected colour index, and the swatch
// row (the UniteButton on the same object) that shows them.
#pragma once

#include "draw/ColorDoor.h"
#include "draw/UniteButton.h"
#include "engine/GameObject.h"

class ColorManager : public Component {
 public:
  ColorDoor* door = nullptr;
  // Kept when the palette changes: index 2 stays selected in the new palette.
  int colorIndex = 0;

  void Start() override;

  Rgba GetColor() const { return GetColor(colorIndex); }
  Rgba GetColor(int i) const;
  void SetColorIndex(int index) { colorIndex = index; }
  void SetColorDoor(ColorDoor* cd);
};
