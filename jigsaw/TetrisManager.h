// The pieces strewn over the board: a random layout of grey pieces on a new board, the stored
// ones on a restored board, and the share of complete pieces.
#pragma once

#include <array>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "jigsaw/JigsawRules.h"

class TetrisBag;
struct TetrisData;
class Tetris;

class TetrisManager : public Component {
 public:
  static TetrisManager* Instance;
  Prefab tetrisDemo;  // one piece: a Tetris with its DepthSprite outline
  const TetrisBag* bag = nullptr;
  // The piece covering each cell (index x * 16 + y), or none.
  std::array<Tetris*, jigsaw::kCells> tetrisDic{};
  std::vector<Tetris*> tetrisList;
  GameObject* tetrisParente = nullptr;
  // Class tints, indexed by class: grey, cyan, white, black, red.
  std::array<Rgba, 5> colors{};

  void Initialize();
  void Creat();
  static Rgba GetTetrisColor(jigsaw::EColor2Tetris c);
  // The share of complete pieces, re-deciding and recolouring every piece (1 with no pieces).
  float GetFenshu();
  // How many pieces the last GetFenshu found complete that were not before.
  int newlyComplete() const { return newlyComplete_; }
  int completeCount() const;
  // Each catalogue shape's cell offsets, in catalogue order.
  std::vector<std::vector<Int2>> CatalogueShapes() const;
  void OnDestroy() override;

 private:
  void CreatTetris();
  void LoadTetris();
  bool CanInsert(Int2 pos, const std::vector<Int2>& points) const;
  void InsertTetris(Int2 pos, const TetrisData& data, int n, jigsaw::EColor2Tetris color);
  jigsaw::OwnerMap owner_{};
  std::vector<jigsaw::Piece> scratch_;
  int newlyComplete_ = 0;
};
