// One piece of the fill-in board. In play it stands at depth 6 and steps one cell at a time,
// leaving fading trail pieces and flashing after each step; dropped, it stands at depth 0.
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

class PintuBlock : public Component {
 public:
  int index = 0;
  std::vector<GameObject*> kids;  // the piece-cells, in the order of the shape's points
  Int2 point{0};                  // the cell of the piece's anchor
  std::vector<Int2> points;       // kept with the piece; no operation reads it
  SpriteRenderer* sprite = nullptr;

  void AddKid(GameObject* kid) { kids.push_back(kid); }
  // Brings the piece into play at a random cell from (3, 3) to (12, 12).
  void Entry();
  // One step; cut on an axis where any cell would leave the board.
  void Move(Int2 dir);
  // Drops the piece on its cell if it may; false leaves everything as it was.
  bool Down();
  // Parks the piece off the board (a piece swapped out of play).
  void Park();

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  // The piece's outline picture, which takes the tints.
  SpriteRenderer* Look() const { return look_; }

  // While the last quarter of a diagonal step is still to come.
  bool quarterPending() const { return quarterLeft_ > 0.0f; }

 private:
  void FinishQuarter();
  void StartFlash();
  float quarterLeft_ = 0.0f;
  Float2 quarter_{0.0f};
  float flashLeft_ = 0.0f;
  float flashAlpha_ = 1.0f;
  SpriteRenderer* look_ = nullptr;
  float drawnDepth_ = 0.0f;
};
