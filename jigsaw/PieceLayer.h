// The pieces strewn over the board: one view per piece of the game, named "Tetris<k>" in piece
// order, and the tint of each colour class.
#pragma once

#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "jigsaw/ColourGame.h"

class PieceCatalogue;
class PieceView;

class PieceLayer : public Component {
 public:
  Prefab pieceTemplate;  // one piece: a PieceView with its DepthSprite outline
  const PieceCatalogue* catalogue = nullptr;
  // Parent of every piece: at the world origin, unturned and unscaled.
  GameObject* parent = nullptr;
  // Class tints, indexed by class: grey, cyan, white, black, red.
  std::array<Rgba, 5> tints{};

  // Each catalogue shape's cell offsets, in catalogue order.
  std::vector<std::vector<Int2>> Shapes() const;
  // Makes a view for every piece of `game`, each showing its class.
  void Build(const colour::Game& game);
  void ShowClasses(const colour::Game& game);
  Rgba Tint(colour::ColourClass c) const;
  const std::vector<PieceView*>& views() const { return views_; }
  // The view of the piece covering cell (x, y) in `game`, or none.
  PieceView* Covering(const colour::Game& game, int x, int y) const;

 private:
  std::vector<PieceView*> views_;
};
