// The fill-in board as it is shown: the pieces cut out of the picture, the fixed cells around
// the holes, the little picture at (50, 50) and the pool of trail pieces. It shows a board that
// the game owns (fillin/FillInController.h) and never changes it.
#pragma once

#include <vector>

#include "content/PieceCatalogue.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "fillin/FillInRules.h"

class BoardColours;
class FillInPiece;
class SpriteRenderer;

class FillInBoard : public Component {
 public:
  GameObject* pieceParent = nullptr;  // parent of pieces, fixed cells and trail pieces
  Prefab pieceTemplate;               // a piece: SpriteRenderer + FillInPiece
  Prefab cellTemplate;                // a piece's cell: SpriteRenderer + PieceCell
  Prefab fixedTemplate;               // a fixed cell: SpriteRenderer + FixedCell
  Prefab trailTemplate;               // one trail piece: SpriteRenderer + TrailPiece
  Prefab holeTemplate;                // a sunken hole cell under the pieces (none: no holes shown)
  const Sprite* blankSprite = nullptr;
  const PieceCatalogue* bag = &PieceCatalogue::BuiltIn();
  Prefab pictureCellTemplate;
  GameObject* pictureParent = nullptr;
  const BoardColours* colours = nullptr;
  // The hairlines between the cells: the finished picture fades them out.
  std::vector<SpriteRenderer*> seams;

  // Creates every board object for `board`: placed pieces where they stand, the others parked.
  void Build(const fillin::Board& board);
  const std::vector<FillInPiece*>& pieces() const { return pieces_; }

  // Tints every placed piece: squeezed if it is in `squeezed`, placed otherwise (no list: all
  // placed).
  void TintPlaced(const fillin::Board& board, const std::vector<int>* squeezed);
  // The piece in hand shows its picture's colours at full strength, so the player can match
  // them against the board; placed and parked, it takes the board's dimmed look again.
  void ShowInHand(int piece, bool inHand);
  // A piece taken off the board: parked and tinted as waiting.
  void ShowParked(int piece);
  // The finished picture, `k` of the way (0..1) from the board's look to the picture itself:
  // every cell takes the picture's own colour, the piece outlines and the seams fade away.
  void Reveal(float k);
  // A trail piece at a world point, from the pool.
  void LeaveTrail(Float3 at, Rgba colour);

 private:
  std::vector<FillInPiece*> pieces_;
  std::vector<GameObject*> trails_;
  // Every cell that shows a picture colour, with the colour it shows while the game is played
  // and the one it ends on.
  struct RevealCell {
    SpriteRenderer* look;
    Rgba from;
    Rgba to;
  };
  std::vector<RevealCell> reveal_;
  // Per piece, its cells' looks with the board's colour and the full colour in hand.
  struct HandCell {
    SpriteRenderer* look;
    Rgba onBoard;
    Rgba inHand;
  };
  std::vector<std::vector<HandCell>> hand_;
  std::vector<Rgba> seamFrom_;
  std::vector<Rgba> outlineFrom_;
  bool revealing_ = false;
};
