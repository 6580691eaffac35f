// The fill-in puzzle's stored state for one library entry, as KeysData.outlineData holds it in
// compact JSON, and the reader that checks a stored text before the game trusts it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/TetrisBag.h"
#include "engine/Math.h"

// The fill-in clock stops at 999:59 (a board left open for weeks must not run it over).
inline constexpr int kClockMostMinutes = 999;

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

namespace pintu {
struct Board;
}

// A board as it is stored: its five lists, not new, ended exactly when every piece is placed.
// The clock and the hint count stay at their defaults.
PintuRecord RecordOf(const pintu::Board& b);

// Reads a stored state into a fresh record. The slot is outside data (a save file can be edited
// or damaged, and the colour-class puzzle keeps its own state in the same slot), so nothing is
// taken unless it is a whole fill-in board: the five lists present, a sound board (see
// pintu::IsSoundBoard), findCnt 0..3, s 0..59 and m 0 or more (more than kClockMostMinutes reads as
// that). pintuEnd is worked out from the pieces: the game has ended exactly when every piece is
// placed. `why` says what failed.
std::optional<PintuRecord> ReadPintuState(std::string_view text, const TetrisBag& bag,
                                          std::string* why);
