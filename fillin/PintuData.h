// The fill-in puzzle's state for one library entry, as stored in KeysData.outlineData as compact
// JSON: the pieces, the cell codes, whether the game has ended, the hints used and the time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/TetrisBag.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

// The stored members, in their stored order.
struct PintuRecord {
  bool isNew = true;
  std::vector<int> Indexs;
  std::vector<Int2> oldPoss;
  std::vector<bool> isDowns;
  std::vector<Int3> nowPoss;
  std::vector<int> blockMap;
  bool pintuEnd = false;
  int findCnt = 0;
  int s = 0;
  int m = 0;

  template <typename V>
  void Fields(V& v) {
    v("isNew", isNew);
    v("Indexs", Indexs);
    v("oldPoss", oldPoss);
    v("isDowns", isDowns);
    v("nowPoss", nowPoss);
    v("blockMap", blockMap);
    v("pintuEnd", pintuEnd);
    v("findCnt", findCnt);
    v("s", s);
    v("m", m);
  }
};

// Reads a stored state into a fresh record. The slot is outside data (a save file can be edited
// or damaged, and the colour-class puzzle keeps its own state in the same slot), so nothing is
// taken unless it is a whole fill-in board: the five lists present, a sound board (see
// pintu::IsSoundBoard), findCnt 0..3, s 0..59 and m 0 or more. pintuEnd is worked out from the
// pieces: the game has ended exactly when every piece is placed. `why` says what failed.
std::optional<PintuRecord> ReadPintuState(std::string_view text, const TetrisBag& bag,
                                          std::string* why);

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
};
