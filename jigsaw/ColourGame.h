// One colour-class board in play, as one value: its pieces, which picture cells are lit, every
// cell's lightness and saturation, the progress and the releases made on it. The puzzle's
// controller owns the only copy that counts; the screen shows it, the save writes it, and
// taking a step back is putting an earlier copy back.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "jigsaw/BoardRecord.h"
#include "jigsaw/ColourRules.h"

namespace colour {

struct Game {
  // True for the whole visit when the board was laid out afresh at its start; stored so.
  bool fresh = true;
  std::vector<Piece> pieces;
  // The piece covering each cell (an index into pieces), -1 for none; follows pieces.
  OwnerMap owner = EmptyOwners();
  CellSet active{};
  std::array<CellValues, kCells> values{};
  // Completeness in thousandths: 10 for a scored board with nothing complete, 1000 and beyond
  // once finished (it no longer changes then).
  int progress = 0;
  // Releases of the finger on this board since it was laid out; the fewest to finish is the
  // entry's best.
  int releases = 0;

  static OwnerMap EmptyOwners();
  bool finished() const { return progress >= 1000; }
  int completeCount() const;
  // Adds a piece of catalogue shape `shape` at `anchor` (no fit test: callers test with Fits).
  void AddPiece(Int2 anchor, int shape, const std::vector<Int2>& offsets, ColourClass c);
  bool operator==(const Game&) const = default;
};

// A new layout: 80 to 239 attempts, each at a random cell with a random catalogue shape, placing
// a grey piece where it fits. `random(lo, hi)` gives an integer in [lo, hi).
Game NewLayout(const std::vector<std::vector<Int2>>& catalogue,
               const std::function<int(int, int)>& random);
// A board from its stored form (checked by ReadBoard against the same catalogue), and back.
Game FromRecord(const BoardRecord& record, const std::vector<std::vector<Int2>>& catalogue);
BoardRecord ToRecord(const Game& game);

// What a release changed, for the sounds and the toasts.
struct ReleaseOutcome {
  bool changedCells = false;
  int newlyComplete = 0;
  bool finishedNow = false;
};
// One release with `selection` (the cells inside the laid shape): the selection combines with
// the lit cells by the conditions and the operation with its steps changes every selected cell;
// then, while the board is below 100 %, the pieces are re-decided and the progress scored. Every
// release counts, also one that selects nothing.
ReleaseOutcome Release(Game& game, const CellSet& selection, Operation op, CellValues step,
                       const Conditions& conditions);

}  // namespace colour
