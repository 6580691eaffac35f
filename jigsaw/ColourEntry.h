// The library entry being played, as the colour-class puzzle sees it: its key, its stored board,
// its progress and its best, read when the puzzle opens and written back at every save. This is
// the puzzle's only door to the library record and the palette table.
#pragma once

#include <string>
#include <vector>

#include "core/PuzzleBest.h"
#include "engine/Math.h"

namespace colour {

struct Game;

struct Entry {
  std::string key;
  // The board stored by this puzzle; empty when there is none.
  std::string storedBoard;
  int progress = 0;
  PuzzleBest best;
};

// The entry that the library handed over; false when no entry is selected.
bool ReadEntry(Entry& out);
// The colours of palette `number`, or none when this game lacks that palette.
const std::vector<Rgba>* Palette(int number);

struct SaveOutcome {
  bool saved = false;
  // The release count just offered beat the entry's best (or was its first).
  bool newBest = false;
  PuzzleBest best;
};
// Writes `game` into the entry (its stored board, its progress and its release count; when
// `finishedNow`, the count is offered as the entry's best) and saves the library file. When the
// file is not written the record stays exactly as it was.
SaveOutcome SaveEntry(const Game& game, bool finishedNow);

}  // namespace colour
