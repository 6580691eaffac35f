// The fill-in board: the pieces cut out of the picture (new, or rebuilt from the stored state),
// the fixed cells around the holes, the little picture at (50, 50), and the placing operations
// the input controller calls. The rules themselves are in fillin/PintuRules.h.
#pragma once

#include <vector>

#include "content/TetrisBag.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "fillin/PintuRules.h"

class PintuBlockCtrl : public Component, public pintu::Board {
 public:
  static PintuBlockCtrl* Instance;

  GameObject* blockObjects = nullptr;  // parent of pieces, fixed cells and trail pieces
  Prefab pintuBlockDemo;               // a piece: SpriteRenderer + PintuBlock
  Prefab pintuKidDemo;                 // a piece-cell: SpriteRenderer + PintuKid
  Prefab otherBlockDemo;               // a fixed cell: SpriteRenderer + OtherBlock
  const Sprite* defaultSprite = nullptr;
  const TetrisBag* bag = &TetrisBag::BuiltIn();
  Int3 nowDie = pintu::kNowDie;
  Prefab litimg;
  GameObject* litimgs = nullptr;
  std::vector<GameObject*> litimgList;
  std::vector<GameObject*> ptBlockList;
  Grid2<GameObject*> blocksArray{};

  // Makes or restores the board and creates every board object.
  void Init();

  // The drop test of piece `index` at pos; the pieces it would squeeze out are in swap() until
  // the next test.
  bool GetInsetCanAndSwap(Int2 pos, int index);
  const std::vector<int>& swap() const { return swap_; }
  // Tints every placed piece: pintuSawp if it is in `swap`, pintuInsert otherwise (no list: all
  // pintuInsert).
  void SetSawpColor(const std::vector<int>* swap);
  void Squeeze(const std::vector<int>& pieces);
  void Insert(Int2 pos, int index);
  float GetDownProportion() const { return pintu::DownProportion(*this); }

  void OnDestroy() override;

 private:
  std::vector<int> swap_;
};
