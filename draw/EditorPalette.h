// One palette of the editor: its number (the tab, the palette table's entry, the key's palette
// field), its six colours and the looks of the swatches while it is active.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprite.h"

class EditorPalette : public Component {
 public:
  int index = 0;
  std::vector<Rgba> colors;
  // Swatch i unselected / selected.
  std::vector<const Sprite*> swatchLooks;
  std::vector<const Sprite*> selectedSwatchLooks;
};
