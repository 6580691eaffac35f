// The fill-in board as it is shown: the pieces cut out of the picture, the fixed cells around
// the holes, the little picture at (50, 50) and the pool of trail pieces. It shows a board that
// the game owns (fillin/FillInController.h) and never changes it.
#pragma once

#include <vector>

#include "content/PieceCatalogue.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "fillin/FillInRules.h"

class BoardColours;
class FillInPiece;

class FillInBoard : public Component {
 public:
  GameObject* pieceParent = nullptr;  // parent of pieces, fixed cells and trail pieces
  Prefab pieceTemplate;               // a piece: SpriteRenderer + FillInPiece
  Prefab cellTemplate;                // a piece's cell: SpriteRenderer + PieceCell
  Prefab fixedTemplate;               // a fixed cell: SpriteRenderer + FixedCell
  Prefab trailTemplate;               // one trail piece: SpriteRenderer + TrailPiece
  const Sprite* blankSprite = nullptr;
  const PieceCatalogue* bag = &PieceCatalogue::BuiltIn();
  Prefab pictureCellTemplate;
  GameObject* pictureParent = nullptr;
  const BoardColours* colours = nullptr;

  // Creates every board object for `board`: placed pieces where they stand, the others parked.
  void Build(const fillin::Board& board);
  const std::vector<FillInPiece*>& pieces() const { return pieces_; }

  // Tints every placed piece: squeezed if it is in `squeezed`, placed otherwise (no list: all
  // placed).
  void TintPlaced(const fillin::Board& board, const std::vector<int>* squeezed);
  // A piece taken off the board: parked and tinted as waiting.
  void ShowParked(int piece);
  // A trail piece at a world point, from the pool.
  void LeaveTrail(Float3 at, Rgba colour);

 private:
  std::vector<FillInPiece*> pieces_;
  std::vector<GameObject*> trails_;
};
