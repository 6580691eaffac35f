// The rules of the fill-in puzzle, free of the engine: the board's pieces and cell codes, how a
// new board is cut out of the picture, a step of the piece in play, the drop test, squeezing
// placed pieces out, placing, the share of placed pieces, the pad's direction under the finger,
// and the check of a stored state before the game trusts it.
//
// Cell codes (per cell, index x * 16 + y): -2 a fixed cell, -1 an empty hole, 0 or more the
// piece placed over the cell.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/PieceCatalogue.h"
#include "engine/Math.h"

namespace fillin {

inline constexpr int kFixed = -2;
inline constexpr int kEmpty = -1;
// Where unplaced pieces are parked, off the board.
inline constexpr Int3 kParked(-100, -100, 0);
// The highest completeness a fill-in game stores (52.0 %).
inline constexpr int kFullCompleteness = 520;

inline int Cell(Int2 c) {
  return c.x * 16 + c.y;
}
inline bool OnBoard(Int2 c) {
  return c.x >= 0 && c.x <= 15 && c.y >= 0 && c.y <= 15;
}

// The pieces of one board, as parallel lists (piece i is entry i of each), and the cell codes.
struct Board {
  std::vector<int> shapes;     // the piece's catalogue shape
  std::vector<Int2> homes;     // its home
  std::vector<bool> placed;    // placed?
  std::vector<Int3> placedAt;  // where it is placed, kParked while not
  std::vector<int> cells = std::vector<int>(256, kFixed);

  bool operator==(const Board&) const = default;
};

// Cuts a new board: 60..119 attempts, each drawing x, y (0..15) and a shape, in that order, from
// `randomRange(lo, hiExclusive)`; an attempt that sticks out of the board or meets an earlier
// home is dropped. Every piece starts unplaced and every hole empty.
Board CutBoard(const PieceCatalogue& bag, const std::function<int(int, int)>& randomRange);

// Whether a shape can be cut out at pos on a board being made: every cell on the board and
// still fixed.
bool CanCut(const std::vector<int>& cells, Int2 pos, const std::vector<Int2>& points);

// The drop test of piece `index` with its anchor at pos. True when none of its cells lies on a
// fixed cell; then `swap` lists the placed pieces it would squeeze out, in the order its cells
// first meet them. A cell off the board refuses the drop too (the game keeps pieces on it).
// `swap` is cleared first and reused, so a step allocates nothing once it has grown.
bool CanDrop(const Board& board, const PieceCatalogue& bag, Int2 pos, int index,
             std::vector<int>& swap);

// Takes the listed placed pieces off the board: their cells become empty holes and they are
// parked unplaced.
void Squeeze(Board& board, const PieceCatalogue& bag, const std::vector<int>& pieces);
// Records piece `index` as placed with its anchor at pos.
void Insert(Board& board, const PieceCatalogue& bag, Int2 pos, int index);

// The share of placed pieces, 0..1 (1 for a board without pieces).
float PlacedShare(const Board& board);
// The completeness a drop stores for a share of placed pieces, in per mille: trunc(p * 520 + 0.1).
int Completeness(float proportion);

// Whether a board read from a save file can be played: lists parallel and at most 256 long,
// every shape in the catalogue, every home on the board and no two overlapping, the cell codes
// agreeing with the homes (-2 exactly outside every home) and with the placed pieces (each
// placed piece on the board, holding exactly its cells). `why` says what failed.
bool IsSoundBoard(const Board& board, const PieceCatalogue& bag, std::string* why);

// The index of the unplaced piece with the lowest index, or -1 when every piece is placed.
int FirstUnplaced(const Board& board);

// A step of `dir` for a piece of `shape` whose anchor stands at `at`: the step is cut to 0 on an
// axis where any of its cells would leave the board, so a diagonal step along an edge becomes a
// straight one. (0, 0) when it is blocked both ways.
Int2 CutStep(const std::vector<Int2>& shape, Int2 at, Int2 dir);

// The pad's eight steps, in the order of its markers: right first, then counter-clockwise.
inline constexpr Int2 kPadSteps[8] = {{1, 0},  {1, 1},   {0, 1},  {-1, 1},
                                      {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
// The marker nearest to a finger held anywhere, for markers on a circle around the pad's centre
// (right first, counter-clockwise, 45 degrees apart): the one whose direction is closest to the
// finger's. On a tie the earlier marker wins. Finger and centre in the same units, y up.
int PadDirection(Float2 finger, Float2 centre);

}  // namespace fillin
