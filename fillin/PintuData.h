// The fill-in puzzle's state for one library entry, as stored in KeysData.outlineData as compact
// JSON: the pieces, the cell codes, whether the game has ended, the hints used and the time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PuzzleBest.h"
#include "engine/GameObject.h"
#include "fillin/PintuState.h"

class PintuData : public Component, public PintuRecord {
 public:
  static PintuData* Instance;

  // Takes the entry's stored state, or marks the entry as new when it has none or when what it
  // holds is not a fill-in board (logged; the key and the rest of the library stay as they are).
  void Init();
  // Reads the slot's text into this record; false when it is not a usable state.
  bool Load();
  // Gathers the board, the end flag, the hints used and the clock, writes the slot and the whole
  // library file. True when the file reached the disk; otherwise the player is told.
  bool Save();
  // Leaving the scene keeps what the visit used: the time played and any hint used since the
  // last save. An ended game whose hints did not change is left as stored.
  void SaveOnLeave();
  // A hint was used since the last save.
  bool unsaved = false;

  void OnDestroy() override;

 private:
  // The entry's slot and progress as the library file holds them: a save that does not reach
  // the disk puts them back, so memory never claims progress the next start would not find.
  std::string savedOutline_;
  int savedCompleteness_ = 0;
  // The entry's best as the file holds it: a finish whose save fails leaves no best behind.
  PuzzleBest savedBest_;
};
