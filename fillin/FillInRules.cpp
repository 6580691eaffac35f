/*
 * Holds the board's rules as free functions on plain values, with no drawing and no stored state.
 * Cutting opens holes in a fixed board and records each hole as a piece's home. A drop then takes
 * three calls in order: test it and collect the pieces in the way, squeeze those out, insert the
 * new one. The cell codes and the piece lists describe the same board twice, so every change
 * updates both, and the soundness check rebuilds one from the other.
 */
#include "fillin/FillInRules.h"

#include <algorithm>
#include <cmath>

namespace fillin {

bool CanCut(const std::vector<int>& cells, Int2 pos, const std::vector<Int2>& points) {
  for (Int2 p : points) {
    const Int2 c = pos + p;
    // Cells already cut are no longer fixed, so this one test also keeps homes from overlapping.
    if (!OnBoard(c) || cells[Cell(c)] != kFixed) return false;
  }
  return true;
}

// The upper bound passed to the random function has to be exclusive: a result equal to the number
// of shapes would index past the catalogue.
Board CutBoard(const PieceCatalogue& bag, const std::function<int(int, int)>& randomRange) {
  Board b;
  const int shapes = static_cast<int>(bag.shapes.size());
  // This counts tries, not pieces. A try that does not fit is dropped and not repeated, so a board
  // has at most 119 pieces.
  const int n = randomRange(60, 120);
  for (int k = 0; k < n; ++k) {
    const int x = randomRange(0, 16);
    const int y = randomRange(0, 16);
    const int s = randomRange(0, shapes);
    const std::vector<Int2>& points = bag.shapes[s].points;
    if (!CanCut(b.cells, Int2(x, y), points)) continue;
    b.shapes.push_back(s);
    b.homes.emplace_back(x, y);
    b.placed.push_back(false);
    b.placedAt.push_back(kParked);
    for (Int2 p : points)
      b.cells[Cell(Int2(x, y) + p)] = kEmpty;
  }
  return b;
}

// Fills the list with the placed pieces the drop would cover, each once: cells holding 4, 4 and 7
// give 4, 7. After a refusal the list may be only partly filled, so it is meant for use only when
// the result is true.
bool CanDrop(const Board& board, const PieceCatalogue& bag, Int2 pos, int index,
             std::vector<int>& swap) {
  swap.clear();
  for (Int2 p : bag.shapes[board.shapes[index]].points) {
    const Int2 c = pos + p;
    if (!OnBoard(c)) return false;
    const int v = board.cells[Cell(c)];
    if (v == kFixed) return false;
    if (v >= 0 && std::find(swap.begin(), swap.end(), v) == swap.end()) swap.push_back(v);
  }
  return true;
}

// The pieces have to be on the board, since their cells are found from where they were placed.
// This has to run before the insert; afterwards it would blank cells the new piece had just taken.
void Squeeze(Board& board, const PieceCatalogue& bag, const std::vector<int>& pieces) {
  for (int j : pieces) {
    const Int2 at(board.placedAt[j].x, board.placedAt[j].y);
    for (Int2 p : bag.shapes[board.shapes[j]].points)
      board.cells[Cell(at + p)] = kEmpty;
    // Parked only after its cells are emptied, because the loop above still needs the old place.
    board.placedAt[j] = kParked;
    board.placed[j] = false;
  }
}

// Tests nothing itself: it relies on a passed drop test, and on overlapped pieces having been
// squeezed out, or they would stay marked as placed with cells missing.
void Insert(Board& board, const PieceCatalogue& bag, Int2 pos, int index) {
  board.placedAt[index] = Int3(pos.x, pos.y, 0);
  board.placed[index] = true;
  for (Int2 p : bag.shapes[board.shapes[index]].points)
    board.cells[Cell(pos + p)] = index;
}

float PlacedShare(const Board& board) {
  // A board without pieces counts as complete, which also avoids dividing zero by zero.
  if (board.placed.empty()) return 1.0f;
  const auto placed = std::count(board.placed.begin(), board.placed.end(), true);
  return static_cast<float>(placed) / static_cast<float>(board.placed.size());
}

int Completeness(float proportion) {
  // The cast cuts off the fraction, so the small addition makes up for float rounding: 649.95
  // gives 650, while 649.5 still gives 649.
  return static_cast<int>(proportion * kFullCompleteness + 0.1f);
}

int FirstUnplaced(const Board& board) {
  for (size_t i = 0; i < board.placed.size(); ++i)
    if (!board.placed[i]) return static_cast<int>(i);
  // Also the answer for a board with no pieces, which the game therefore takes as full.
  return -1;
}

// Rebuilds the cell codes from the piece lists and compares them with the stored ones. A placed
// piece may lie on any holes, not just its own home.
bool IsSoundBoard(const Board& b, const PieceCatalogue& bag, std::string* why) {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  // Equal lengths come first, as the loops below use one index for all four lists.
  const size_t n = b.shapes.size();
  if (b.homes.size() != n || b.placed.size() != n || b.placedAt.size() != n)
    return fail("the piece lists have different lengths");
  if (n > 256) return fail("more pieces than cells");
  if (b.cells.size() != 256) return fail("the cell codes are not 256");
  const int shapes = static_cast<int>(bag.shapes.size());
  // Which piece's home each cell is.
  std::vector<int> home(256, -1);
  for (size_t i = 0; i < n; ++i) {
    if (b.shapes[i] < 0 || b.shapes[i] >= shapes)
      return fail("piece " + std::to_string(i) + " names no shape of the catalogue");
    for (Int2 p : bag.shapes[b.shapes[i]].points) {
      const Int2 c = b.homes[i] + p;
      if (!OnBoard(c)) return fail("the home of piece " + std::to_string(i) + " leaves the board");
      if (home[Cell(c)] >= 0) return fail("two homes overlap");
      home[Cell(c)] = static_cast<int>(i);
    }
  }
  // What each cell must hold given the placed pieces.
  std::vector<int> expect(256, kFixed);
  // Every home starts as an empty hole; the placed pieces then write their index over the holes
  // they cover.
  for (int c = 0; c < 256; ++c)
    if (home[c] >= 0) expect[c] = kEmpty;
  for (size_t i = 0; i < n; ++i) {
    if (!b.placed[i]) continue;
    const Int2 at(b.placedAt[i].x, b.placedAt[i].y);
    for (Int2 p : bag.shapes[b.shapes[i]].points) {
      const Int2 c = at + p;
      if (!OnBoard(c) || expect[Cell(c)] == kFixed)
        return fail("placed piece " + std::to_string(i) + " stands off the holes");
      if (expect[Cell(c)] >= 0) return fail("two placed pieces overlap");
      expect[Cell(c)] = static_cast<int>(i);
    }
  }
  // Catches codes no piece explains, such as a hole marked with piece 3 when piece 3 lies
  // elsewhere.
  for (int c = 0; c < 256; ++c)
    if (b.cells[c] != expect[c])
      return fail("cell " + std::to_string(c / 16) + "," + std::to_string(c % 16) +
                  " holds a code that disagrees with the pieces");
  return true;
}

// Cuts each axis separately, so a diagonal push slides along an edge: a single cell at (15,7)
// pushed by (1,1) would reach x 16, so the step becomes (0,1). A result of zero means the piece
// cannot move that way.
Int2 CutStep(const std::vector<Int2>& shape, Int2 at, Int2 dir) {
  Int2 step = dir;
  for (Int2 p : shape)
    if (at.x + p.x + step.x < 0 || at.x + p.x + step.x > 15) {
      step.x = 0;
      break;
    }
  for (Int2 p : shape)
    if (at.y + p.y + step.y < 0 || at.y + p.y + step.y > 15) {
      step.y = 0;
      break;
    }
  return step;
}

int PadDirection(Float2 finger, Float2 centre) {
  // The nearest of markers at equal distance from the centre is the one with the largest
  // projection of the finger's offset on its direction.
  const Float2 d = finger - centre;
  int best = 0;
  float bestDot = -1e30f;
  for (int k = 0; k < 8; ++k) {
    const float a = static_cast<float>(k) * 3.14159265f / 4.0f;
    const float dot = d.x * std::cos(a) + d.y * std::sin(a);
    // An offset of (10,8) gives about 10, 12.7 and 8 for the first three directions, so 1 wins.
    // Only a larger value replaces the best, so a finger exactly on the centre gives direction 0.
    if (dot > bestDot) {
      bestDot = dot;
      best = k;
    }
  }
  return best;
}

}  // namespace fillin
