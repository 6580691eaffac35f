/*
 * Builds the picture cells and keeps their colours in step with activation and tint. Initialize
 * decodes the entry's key into colours and must succeed before Creat makes the cell objects, hangs
 * them under their pieces and restores stored activation. After that, Colour and UnColour switch
 * single cells, and everything visible goes through Refresh.
 */
#include "jigsaw/BlockManager.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "jigsaw/ChangeBlock.h"
#include "jigsaw/ChangeBlockManager.h"
#include "jigsaw/DepthSprite.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/Tetris.h"
#include "jigsaw/TetrisManager.h"
#include "keys/KeyManager.h"

BlockManager* BlockManager::Instance = nullptr;

bool BlockManager::Initialize(std::string* tip) {
  Instance = this;
  blockActivate.fill(false);
  // Every cell starts neutral, so a refusal further down leaves no colours from an earlier
  // picture.
  colors.Fill(defaultColor);
  DataManager* dm = DataManager::Instance;
  const int i = dm ? dm->dataIndex : -1;
  if (!dm || i < 0 || i >= dm->data->EntryCount()) {
    Log::Error("DataIndexError");
    if (tip) *tip = "还未选择目标";
    return false;
  }
  // The index was checked just above, so this access stays inside the entries.
  const DecodedKey d = KeyManager::Decode(dm->data->entries[i].key);
  if (d.status != KeyManager::noError || !d.map) {
    if (tip) *tip = d.status;
    return false;
  }
  const auto& vessels = dm->colorsData->vessels;
  if (d.colorIndex < 0 || d.colorIndex >= static_cast<int>(vessels.size())) {
    if (tip) *tip = "游戏版本低于对方";
    return false;
  }
  const auto& palette = vessels[d.colorIndex].colors;
  for (int x = 0; x < jigsaw::kSize; ++x)
    for (int y = 0; y < jigsaw::kSize; ++y) {
      // A value without a palette colour falls back to neutral: -1 does, and so does 5 when the
      // palette holds only four colours.
      const int v = (*d.map)(x, y);
      colors(x, y) =
          v >= 0 && v <= 5 && v < static_cast<int>(palette.size()) ? palette[v] : defaultColor;
    }
  return true;
}

void BlockManager::Creat() {
  TetrisManager* pieces = TetrisManager::Instance;
  for (int x = 0; x < jigsaw::kSize; ++x)
    for (int y = 0; y < jigsaw::kSize; ++y) {
      // Needs the pieces to be registered in tetrisDic already; a cell with no piece there goes
      // under blockParent and stays flat.
      Tetris* piece = pieces ? pieces->tetrisDic[jigsaw::CellIndex(x, y)] : nullptr;
      GameObject* parent = piece ? &piece->gameObject() : blockParent;
      GameObject& cell = Instantiate(blockStart, gameObject().scene(), parent);
      cell.transform.SetPosition(Float3(x, y, 0.0f));
      cell.transform.localEulerAngles = Float3(0.0f);
      blockActivate[jigsaw::CellIndex(x, y)] = false;
      DepthSprite* sprite = cell.GetComponent<DepthSprite>();
      if (sprite && piece) {
        // The piece draws the cells it carries, over the flat cells around it.
        sprite->pivot = &piece->transform();
        if (piece->sprite) sprite->HangUnder(*piece->sprite);
      }
      blocks(x, y) = sprite;
    }
  JigsawGameData* record = JigsawGameData::Instance;
  // Stored activation only switches cells on, over the false set for each one above; a new record
  // has nothing to restore.
  if (record && !record->isNew) {
    for (int i = 0; i < jigsaw::kCells; ++i)
      if (record->state.blockActivate[i]) blockActivate[i] = true;
  }
  // Runs after the restore, so each cell is first shown with its final activation.
  for (int x = 0; x < jigsaw::kSize; ++x)
    for (int y = 0; y < jigsaw::kSize; ++y)
      Refresh(x, y);
}

void BlockManager::Colour(int x, int y) {
  blockActivate[jigsaw::CellIndex(x, y)] = true;
  Refresh(x, y);
}

void BlockManager::UnColour(int x, int y) {
  blockActivate[jigsaw::CellIndex(x, y)] = false;
  Refresh(x, y);
}

void BlockManager::Refresh(int x, int y) {
  // Without a ChangeBlock for the cell, the default-constructed values are used for the tint.
  jigsaw::LS2 v;
  ChangeBlock* change =
      ChangeBlockManager::Instance ? ChangeBlockManager::Instance->changeBlocks(x, y) : nullptr;
  if (change) v = change->GetLS();
  const Rgba picture = colors(x, y);
  const Rgba tinted = jigsaw::TintedColour(picture, v.lum, v.sat);
  if (DepthSprite* s = blocks(x, y)) s->color = GetActivate(x, y) ? tinted : defaultColor;
  // The overlay gets its tint even while the cell is inactive and shows the neutral colour.
  if (change) change->Tint(jigsaw::OverlayTint(picture, tinted));
}

void BlockManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
