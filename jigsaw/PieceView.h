// One piece strewn over the board, as the player sees it: its outline in the colour of its class
// once complete, and its wobble while incomplete (a drift around its anchor and a swing in depth
// about one board axis at a time).
#pragma once

#include "engine/GameObject.h"
#include "jigsaw/ColourRules.h"

struct PieceShape;
class DepthSprite;

class PieceView : public Component {
 public:
  DepthSprite* sprite = nullptr;  // its outline
  // Thickness of the outline along its cells' edges, in cells.
  static constexpr float kRim = 0.09f;

  // Takes the catalogue picture and lays the outline along the piece's cells.
  void Build(const colour::Piece& piece, const PieceShape& shape);
  // Shows its class in `tint`: a complete piece stands still, an incomplete one (grey) wobbles.
  void ShowClass(colour::ColourClass c, Rgba tint);
  colour::ColourClass shownClass() const { return shown_; }
  void Update() override;

 private:
  void Drift();
  void Swing();
  Int2 anchor_{0};
  colour::ColourClass shown_ = colour::ColourClass::grey;
  // The current drift: seconds left, its whole length and its displacement.
  float driftLeft_ = 0.0f;
  float driftLength_ = 0.0f;
  Float3 drift_{0.0f};
  // The current swing: seconds left, its whole length, its change of tilt, and the tilt now.
  float swingLeft_ = 0.0f;
  float swingLength_ = 0.0f;
  Float3 swing_{0.0f};
  Float3 tilt_{0.0f};
};
