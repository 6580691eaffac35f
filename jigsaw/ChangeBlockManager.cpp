#include "jigsaw/ChangeBlockManager.h"

#include <algorithm>

#include "jigsaw/BlockManager.h"
#include "jigsaw/ChangeBlock.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawOperation.h"
#include "jigsaw/JigsawState.h"
#include "jigsaw/Tetris.h"
#include "jigsaw/TetrisManager.h"

ChangeBlockManager* ChangeBlockManager::Instance = nullptr;

void ChangeBlockManager::Initialize() {
  Instance = this;
  changeBlocks = {};
  lums.assign(jigsaw::kCells, 0);
  sats.assign(jigsaw::kCells, 0);
}

void ChangeBlockManager::Creat() {
  BlockManager* board = BlockManager::Instance;
  TetrisManager* pieces = TetrisManager::Instance;
  for (int x = 0; x < jigsaw::kSize; ++x)
    for (int y = 0; y < jigsaw::kSize; ++y) {
      DepthSprite* cell = board ? board->blocks(x, y) : nullptr;
      GameObject& o =
          Instantiate(CBDemo, gameObject().scene(), cell ? &cell->gameObject() : nullptr);
      o.transform.SetPosition(Float3(x, y, 0.0f));
      ChangeBlock* change = o.GetComponent<ChangeBlock>();
      if (!change) change = &o.AddComponent<ChangeBlock>();
      change->Initialized(0, 0, x, y, Int2(x, y));
      changeBlocks(x, y) = change;
      Tetris* piece = pieces ? pieces->tetrisDic[jigsaw::CellIndex(x, y)] : nullptr;
      if (!piece) {
        // Only cells under a piece show their icons. The others are put away rather than
        // moved off the board: they keep their values and still tint their picture cells, and
        // they cost nothing to draw.
        o.SetActive(false);
      } else {
        for (DepthSprite* s : {change->lumSprite, change->satSprite})
          if (s) {
            s->pivot = &piece->transform();
            if (piece->sprite) s->HangUnder(*piece->sprite);
          }
      }
    }
  JigsawGameData* record = JigsawGameData::Instance;
  if (record && !record->isNew) {
    lums = record->state.lums;
    sats = record->state.sats;
    for (int x = 0; x < jigsaw::kSize; ++x)
      for (int y = 0; y < jigsaw::kSize; ++y) {
        const int i = jigsaw::CellIndex(x, y);
        changeBlocks(x, y)->SetLS(lums[i], sats[i]);
      }
  } else {
    lums.assign(jigsaw::kCells, 0);
    sats.assign(jigsaw::kCells, 0);
  }
}

bool ChangeBlockManager::Change(int x, int y) {
  ChangeBlock* cell = changeBlocks(x, y);
  if (!cell) return false;
  const jigsaw::LS2 before = cell->GetLS();
  jigsaw::LS2 r = JigsawOperation::Call(before);
  // A stored board is read back only with values within the bound; no player gets near it,
  // but holding them there means a board that was played can always be restored.
  r.lum = std::clamp(r.lum, -jigsaw::kValueBound, jigsaw::kValueBound);
  r.sat = std::clamp(r.sat, -jigsaw::kValueBound, jigsaw::kValueBound);
  const int i = jigsaw::CellIndex(x, y);
  lums[i] = r.lum;
  sats[i] = r.sat;
  cell->SetLS(r.lum, r.sat);
  return !(r == before);
}

void ChangeBlockManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
