// One piece of the fill-in board as it is shown. In play it stands at depth 6 and steps one cell
// at a time, flashing after each step; dropped, it stands at depth 0. The game decides the steps
// and drops (fillin/FillInController.h); the piece only shows them.
//
// The piece's cell is kept as a whole number that every step updates, and the drop is tested on
// that cell, so the piece can never be drawn away from where it drops: a diagonal step shows
// three quarters at once and the last quarter 0.12 s later, and a drop (or the next step)
// finishes a pending quarter at once.
//
// Depth: the camera draws larger depths farther away, so the piece's pictures (its outline and
// its cells) are drawn at the mirrored depth: the piece in play (6) comes out on top of the
// placed pieces and the board (0), with its trail (3) between them.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

class SpriteRenderer;

class FillInPiece : public Component {
 public:
  int index = 0;
  std::vector<GameObject*> cells;  // the piece's cells, in the order of the shape's points
  Int2 point{0};                   // the cell of the piece's anchor

  // Brings the piece into play with its anchor on `cell`, tinted `tint`.
  void Enter(Int2 cell, Rgba tint);
  // One step, already cut at the board's edge.
  void StepBy(Int2 step);
  // Puts the piece down on its cell.
  void Settle();
  // Parks the piece off the board.
  void Park();
  // The tint fades to 0.2 for 0.12 s and comes back.
  void Flash();
  void FinishQuarter();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  // The piece's outline picture, which takes the tints.
  SpriteRenderer* Look() const { return look_; }
  void Tint(Rgba c);

  // While the last quarter of a diagonal step is still to come.
  bool quarterPending() const { return quarterLeft_ > 0.0f; }

 private:
  float quarterLeft_ = 0.0f;
  Float2 quarter_{0.0f};
  float flashLeft_ = 0.0f;
  float flashAlpha_ = 1.0f;
  SpriteRenderer* look_ = nullptr;
  float drawnDepth_ = 0.0f;
};
