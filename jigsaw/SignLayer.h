// The sign icons of all 256 cells. Only cells under a piece show theirs; the others are put
// away, as their values still tint the picture cells.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "jigsaw/CellSigns.h"
#include "jigsaw/ColourGame.h"

class PictureBoard;
class PieceLayer;

class SignLayer : public Component {
 public:
  Prefab cellTemplate;  // one cell: a CellSigns with its two icons
  SignIcons icons;

  // Makes the icons of every cell, each over its picture cell and, under a piece, drawn by it.
  void Build(const colour::Game& game, const PictureBoard& board, const PieceLayer& pieces);
  void Show(int x, int y, colour::CellValues from, colour::CellValues to, Rgba tint);
  CellSigns* at(int x, int y) const { return cells_(x, y); }

 private:
  Grid2<CellSigns*> cells_{};
};
