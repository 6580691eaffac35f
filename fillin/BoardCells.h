// Markers on the board's cells: a piece's cell (showing its home's colour) and a fixed cell.
// Both know whether they show the blank sprite of an empty picture cell.
#pragma once

#include "engine/GameObject.h"

class BoardCell : public Component {
 public:
  bool isBlank = false;
};

// A cell of a piece.
class PieceCell : public BoardCell {};
// A cell of the picture that no piece covers at home.
class FixedCell : public BoardCell {};
