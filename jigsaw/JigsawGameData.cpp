#include "jigsaw/JigsawGameData.h"

#include "core/DataManager.h"
#include "core/JsonSerialization.h"
#include "engine/Log.h"
#include "jigsaw/BlockManager.h"
#include "jigsaw/ChangeBlockManager.h"
#include "jigsaw/Tetris.h"
#include "jigsaw/TetrisManager.h"

JigsawGameData* JigsawGameData::Instance = nullptr;

namespace {

// The entry's slots of this puzzle, or none when dataIndex names no entry.
bool EntryIndex(int& i) {
  DataManager* dm = DataManager::Instance;
  if (!dm) return false;
  KeysData& data = *dm->data;
  i = dm->dataIndex;
  if (i < 0 || i >= data.EntryCount()) return false;
  return true;
}

}  // namespace

void JigsawGameData::Initialize(const std::vector<std::vector<Int2>>& catalogue) {
  Instance = this;
  state = jigsaw::StateRecord{};
  isNew = true;
  int i = 0;
  if (!EntryIndex(i)) return;
  const std::string& s = DataManager::Instance->data->entries[i].colourClass.state;
  if (s.empty()) return;
  std::string why;
  if (jigsaw::ReadState(s, catalogue, state, &why)) {
    isNew = false;
  } else {
    Log::Error("JigsawStateError: " + why + "; the board starts afresh");
  }
}

void JigsawGameData::SaveTetris() {
  state.tetrisPoints.clear();
  state.tetrisNumbers.clear();
  state.tetrisColors.clear();
  if (!TetrisManager::Instance) return;
  for (const Tetris* t : TetrisManager::Instance->tetrisList) {
    state.tetrisPoints.push_back(t->piece.position);
    state.tetrisNumbers.push_back(t->piece.index);
    state.tetrisColors.push_back(static_cast<int>(t->piece.color));
  }
}

bool JigsawGameData::SaveData() {
  SaveTetris();
  state.isNew = isNew;
  if (BlockManager* b = BlockManager::Instance)
    state.blockActivate.assign(b->blockActivate.begin(), b->blockActivate.end());
  if (ChangeBlockManager* c = ChangeBlockManager::Instance) {
    state.lums = c->lums;
    state.sats = c->sats;
  }
  int i = 0;
  if (!EntryIndex(i)) return false;
  KeysData& data = *DataManager::Instance->data;
  data.entries[i].colourClass.state = jigsaw::WriteState(state);
  if (JsonSerialization::Serialize(data)) return true;
  // The record goes back to what the file holds (the progress and best of this release too);
  // the board on the screen stays, and the next release saves it whole.
  JsonSerialization::Revert(data);
  return false;
}

void JigsawGameData::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
