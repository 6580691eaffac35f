// A trail piece: a copy of one piece-cell left where it stood, in the untinted colour of the
// cell it left, fading out over about a second at depth 3 (its picture, a child, is drawn at
// the mirrored depth, between the board and the piece in play; see FillInPiece.h). Trail pieces are
// reused rather than made and destroyed, so stepping costs no allocation once the pool has grown.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

class TrailPiece : public Component {
 public:
  // Starts the fade: 0.3 for 0.25 s, 1 for 0.2 s, then 0.91 falling by 0.03 every 0.02 s down
  // to 0.04, after which the piece is put away.
  void Fade(Rgba color);
  bool running() const { return running_; }
  void Update() override;

 private:
  void Show(float alpha);
  Rgba color_{1.0f};
  float age_ = 0.0f;
  bool running_ = false;
};
