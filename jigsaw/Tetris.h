// One piece strewn over the board: the cells it covers, its colour class once complete, and its
// wobble while incomplete (a drift around its anchor and a swing in depth about one board axis
// at a time).
#pragma once

#include "engine/GameObject.h"
#include "jigsaw/JigsawRules.h"

struct TetrisData;
class DepthSprite;

class Tetris : public Component {
 public:
  // Its shape, anchor, cells, class and the cells around it.
  jigsaw::Piece piece;
  DepthSprite* sprite = nullptr;  // its outline
  // Thickness of the outline along its cells' edges, in cells.
  static constexpr float kRim = 0.09f;

  void Initialize(Int2 pos, const TetrisData& data, int n, jigsaw::EColor2Tetris c);
  // Shows its class: the class tint once complete, grey otherwise.
  void ShowColor();
  void Update() override;

 private:
  void Shake();
  void Rock();
  float f1 = 0.0f;
  float x1 = 0.0f;
  Float3 target1{0.0f};
  float f2 = 0.0f;
  float x2 = 0.0f;
  Float3 targer2{0.0f};
  Float3 temptarger2{0.0f};
};
