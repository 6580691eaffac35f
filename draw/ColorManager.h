// The editor's palette manager: the active palette, the selected colour index, and the swatch
// row (the ChoiceRow on the same object) that shows them.
#pragma once

#include "draw/ChoiceRow.h"
#include "draw/EditorPalette.h"
#include "engine/GameObject.h"

class ColorManager : public Component {
 public:
  EditorPalette* palette = nullptr;
  // Kept when the palette changes: index 2 stays selected in the new palette.
  int colorIndex = 0;

  void Start() override;

  Rgba GetColor() const { return GetColor(colorIndex); }
  Rgba GetColor(int i) const;
  void SetColorIndex(int index) { colorIndex = index; }
  void SetPalette(EditorPalette* cd);
};
