// The lightness and saturation of all 256 cells, and the change a release applies to a cell.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

class ChangeBlock;

class ChangeBlockManager : public Component {
 public:
  static ChangeBlockManager* Instance;
  Prefab CBDemo;  // one cell: a ChangeBlock with its two icons
  std::vector<int> lums;
  std::vector<int> sats;
  Grid2<ChangeBlock*> changeBlocks{};

  void Initialize();
  void Creat();
  // Applies the current operation to cell (x, y); true when its values changed.
  bool Change(int x, int y);
  void OnDestroy() override;
};
