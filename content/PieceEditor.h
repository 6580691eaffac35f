// The authoring side of the piece catalogue: one shape being drawn on a 5 x 5 grid, written into
// a catalogue with its sprite. The game never uses it; tessera-pieces does.
#pragma once

#include <string>
#include <vector>

#include "content/PieceCatalogue.h"
#include "engine/GameObject.h"

class PieceEditor : public Component {
 public:
  ShapeGrid shape{};  // [i, j]: column i from the left, row j from the top
  PieceCatalogue* bag = nullptr;
  std::string sprite;  // the picture stored with the shape

  // The grid's cells as offsets from the anchor.
  const std::vector<Int2>& Points();
  // Writes the shape into `bag`, adding it or replacing the shape with the same sprite.
  void Save();
  // Whether the shape fits on the 16 x 16 board with its anchor at pos; logs "NUll" for an
  // empty shape and "检测" for every cell it checks.
  bool CanInsert(Int2 pos);

 private:
  std::vector<Int2> _points;
};
