// One cell's lightness and saturation, with the two sign icons over the picture cell.
#pragma once

#include "engine/GameObject.h"
#include "jigsaw/JigsawRules.h"

class DepthSprite;

class ChangeBlock : public Component {
 public:
  DepthSprite* lumSprite = nullptr;
  DepthSprite* satSprite = nullptr;
  int x = 0;
  int y = 0;

  void Initialized(int l, int s, int cx, int cy, Int2 p);
  // New values: renews the icons whose sign changed and recolours the cell.
  void SetLS(int l, int s);
  jigsaw::LS2 GetLS() const { return _ls; }
  jigsaw::EColor2Tetris TetrisColor() const { return jigsaw::ClassOf(_ls.lum, _ls.sat); }
  // Both icons' tint.
  void Tint(Rgba k);

 private:
  jigsaw::LS2 _ls;
};
