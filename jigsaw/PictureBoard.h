// The board of picture cells: each shows the neutral colour while unlit and the picture's
// colour, tinted by its cell's lightness and saturation, while lit. A cell that a piece covers
// hangs under that piece and moves with it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "jigsaw/ColourGame.h"

class DepthSprite;
class PieceLayer;

class PictureBoard : public Component {
 public:
  Prefab cellTemplate;  // one picture cell: an object with a DepthSprite
  Rgba neutral{0.5f, 0.5f, 0.5f, 1.0f};
  // Parent of the cells no piece covers.
  GameObject* looseParent = nullptr;

  // The picture's colour of every cell; cells without a palette colour show the neutral colour.
  void SetPicture(const Grid2<int>& picture, const std::vector<Rgba>& palette);
  const Grid2<Rgba>& picture() const { return picture_; }
  // Makes the 256 cells, each under the view of the piece covering it or under looseParent.
  void Build(const colour::Game& game, const PieceLayer& pieces);
  // Shows cell (x, y) lit or not with these values; answers the colour a lit cell takes.
  Rgba Show(int x, int y, bool lit, colour::CellValues v);
  DepthSprite* cell(int x, int y) const { return cells_(x, y); }

 private:
  Grid2<Rgba> picture_{};
  Grid2<DepthSprite*> cells_{};
};
