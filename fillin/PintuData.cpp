/*
 * Carries the fill-in state between the current entry and the running game. Init remembers what
 * the entry holds and then loads it or asks for a new board, which PintuBlockCtrl::Init reads from
 * isNew. Save gathers the state from the board, the game and the hint counter, puts it in the
 * entry and writes the whole data file. The saved copies follow successful writes only, so a
 * failed one can be rolled back.
 */
#include "fillin/PintuData.h"

#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "core/JsonSerialization.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "fillin/FindFault.h"
#include "fillin/PintuBlockCtrl.h"
#include "fillin/PintuGameCtrl.h"
#include "fillin/PintuRules.h"

PintuData* PintuData::Instance = nullptr;

void PintuData::Init() {
  Instance = this;
  DataManager& dm = *DataManager::Instance;
  const std::string& slot = dm.data->entries[dm.dataIndex].fillIn.state;
  savedOutline_ = slot;
  savedCompleteness_ = dm.data->entries[dm.dataIndex].fillIn.progress;
  savedBest_ = dm.data->entries[dm.dataIndex].best;
  if (StaticUtils::IsNullOrEntry(slot)) {
    isNew = true;
    return;
  }
  // A stored state that cannot be read is treated like an empty one.
  isNew = !Load();
}

bool PintuData::Load() {
  DataManager& dm = *DataManager::Instance;
  std::string why;
  std::optional<PintuRecord> r =
      ReadPintuState(dm.data->entries[dm.dataIndex].fillIn.state, TetrisBag::BuiltIn(), &why);
  if (!r) {
    Log::Error("PintuData: the stored state of entry " + std::to_string(dm.dataIndex) +
               " is not a fill-in board (" + why + "); a new board is cut");
    return false;
  }
  // Reached only with a complete record, so a failed read leaves the current fields alone.
  static_cast<PintuRecord&>(*this) = std::move(*r);
  return true;
}

bool PintuData::Save() {
  DataManager& dm = *DataManager::Instance;
  // Without a board, the fields already held here are written again.
  if (PintuBlockCtrl* board = PintuBlockCtrl::Instance) {
    Indexs = board->Indexs;
    oldPoss = board->oldPoss;
    isDowns = board->isDowns;
    nowPoss = board->nowPoss;
    blockMap = board->blockMap;
  }
  if (PintuGameCtrl::Instance) pintuEnd = PintuGameCtrl::Instance->gameEnd;
  // The entry stores hints used, not left: cnt 1 gives 2.
  findCnt = 3 - FindFault::cnt;
  dm.data->entries[dm.dataIndex].fillIn.state =
      JsonSerialization::StringSerialize(static_cast<const PintuRecord&>(*this));
  unsaved = false;
  const bool ok = JsonSerialization::Serialize(*dm.data);
  if (ok) {
    savedOutline_ = dm.data->entries[dm.dataIndex].fillIn.state;
    savedCompleteness_ = dm.data->entries[dm.dataIndex].fillIn.progress;
    savedBest_ = dm.data->entries[dm.dataIndex].best;
    return true;
  }
  // The board on the screen stays as it is and the next save writes it; the record goes back to
  // what the file holds.
  dm.data->entries[dm.dataIndex].fillIn.state = savedOutline_;
  // Progress and best may have been changed by other code since the last write, so they go back
  // together with the state.
  dm.data->entries[dm.dataIndex].fillIn.progress = savedCompleteness_;
  dm.data->entries[dm.dataIndex].best = savedBest_;
  unsaved = true;
  if (ShowTip::Instance) ShowTip::Instance->Show("没能存档，进度未记下");
  return false;
}

void PintuData::SaveOnLeave() {
  const bool ended = PintuGameCtrl::Instance && PintuGameCtrl::Instance->gameEnd;
  // A finished game is written again only if something is still unsaved; an unfinished one is
  // saved on each leave.
  if (!ended || unsaved) Save();
}

void PintuData::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
