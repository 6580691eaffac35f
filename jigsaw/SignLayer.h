// The sign icons of all 256 cells. Only cells under a piece show theirs; the others are put
// away, as their values still tint the picture cells.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "jigsaw/CellSigns.h"
#include "jigsaw/ColourGame.h"
#include "jigsaw/DepthSprite.h"

class PictureBoard;
class PieceLayer;

class SignLayer : public Component {
 public:
  DepthQuad iconLook;  // one icon before its first sign: its colour and size
  SignIcons icons;

  // Makes the icons of every cell, each over its picture cell and, under a piece, carried by it.
  void Build(const colour::Game& game, const PictureBoard& board, const PieceLayer& pieces);
  void Show(int x, int y, colour::CellValues from, colour::CellValues to, Rgba tint);
  CellSigns* at(int x, int y) { return &cells_(x, y); }

 private:
  Grid2<CellSigns> cells_{};
  // The icons of the cells no piece covers, kept here and never drawn.
  Grid2<std::array<DepthQuad, 2>> putAway_{};
};
