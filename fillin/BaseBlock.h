// Markers on the board's cells: a piece-cell (one cell of a piece, showing its home's colour)
// and a fixed cell. Both know whether they show the blank sprite of an empty picture cell.
#pragma once

#include "engine/GameObject.h"

class BaseBlock : public Component {
 public:
  bool isBlank = false;
};

// A cell of a piece.
class PintuKid : public BaseBlock {};
// A cell of the picture that no piece covers at home.
class OtherBlock : public BaseBlock {};
