// The board of picture cells: each shows the neutral colour while unlit and the picture's
// colour, tinted by its cell's lightness and saturation, while lit. A cell that a piece covers
// is carried in that piece's plate and moves with it; the others lie flat in the plate of
// looseParent's sprite.
#pragma once

#include "engine/GameObject.h"
#include "jigsaw/ColourGame.h"
#include "jigsaw/DepthSprite.h"

class PieceLayer;

class PictureBoard : public Component {
 public:
  DepthQuad cellLook;  // one picture cell: its sprite, first colour and size
  Rgba neutral{0.5f, 0.5f, 0.5f, 1.0f};
  // Holder of the cells no piece covers: they are drawn by a sprite on it (added when missing).
  GameObject* looseParent = nullptr;

  // The picture's colour of every cell; cells without a palette colour show the neutral colour.
  void SetPicture(const Grid2<int>& picture, const std::vector<Rgba>& palette);
  const Grid2<Rgba>& picture() const { return picture_; }
  // Makes the 256 cells, each carried by the piece covering it or by looseParent.
  void Build(const colour::Game& game, const PieceLayer& pieces);
  // Shows cell (x, y) lit or not with these values; answers the colour a lit cell takes.
  Rgba Show(int x, int y, bool lit, colour::CellValues v);
  DepthQuad* cell(int x, int y) const { return cells_(x, y); }

 private:
  Grid2<Rgba> picture_{};
  Grid2<DepthQuad*> cells_{};
};
