// The colour-class puzzle's controller: starts the board in its fixed order (the state, the
// pieces, the picture cells, the cells' values, then storing a new board at once) and follows
// the finger across the board so the selection shape stretches from where the drag began.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "jigsaw/JigsawRules.h"

class JigsawGameData;
class TetrisManager;
class BlockManager;
class ChangeBlockManager;
class ShowTip;

class JigsawGameMananger : public Component {
 public:
  JigsawGameData* gamedata = nullptr;
  TetrisManager* tetrisCtrl = nullptr;
  BlockManager* blockCtrl = nullptr;
  ChangeBlockManager* changeCtrl = nullptr;
  ShowTip* tip = nullptr;
  // Where the player goes when the entry cannot be played.
  std::string backScene = "Library";

  Int2 old = jigsaw::kDeath;
  Int2 now = jigsaw::kDeath;
  const Int2 death = jigsaw::kDeath;

  void Awake() override;
  void Start() override;
  void Update() override;
  bool playable() const { return playable_; }

 private:
  Int2 GetMousePositon() const;
  bool playable_ = false;
  std::string problem_;
};
