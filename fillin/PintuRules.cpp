/*
 * Holds the rules of the fill-in board as functions over plain data. A cell's code is kFixed,
 * kEmpty for an open hole, or the index of the piece lying on it. CutBoard carves the holes; for a
 * drop, CanDrop lists the pieces in the way, Squeeze lifts them, and Insert then writes the new
 * piece. Insert checks nothing itself, so the other two must come first. IsSoundBoard works the
 * codes out again from the piece lists and compares.
 */
#include "fillin/PintuRules.h"

#include <algorithm>

namespace pintu {

bool CanCut(const std::vector<int>& blockMap, Int2 pos, const std::vector<Int2>& points) {
  // The bounds test comes before the lookup, and a cell that was already cut refuses the shape, so
  // homes cannot overlap.
  for (Int2 p : points) {
    const Int2 c = pos + p;
    if (!OnBoard(c) || blockMap[Cell(c)] != kFixed) return false;
  }
  return true;
}

Board CutBoard(const TetrisBag& bag, const std::function<int(int, int)>& randomRange) {
  Board b;
  const int shapes = static_cast<int>(bag.tetrisDatas.size());
  // This is the number of tries, not of pieces: a try that does not fit is skipped, so the board
  // may get far fewer. The generator must leave out its upper bound, since shapes itself is no
  // valid index.
  const int n = randomRange(60, 120);
  for (int k = 0; k < n; ++k) {
    const int x = randomRange(0, 16);
    const int y = randomRange(0, 16);
    const int s = randomRange(0, shapes);
    const std::vector<Int2>& points = bag.tetrisDatas[s].points;
    if (!CanCut(b.blockMap, Int2(x, y), points)) continue;
    b.Indexs.push_back(s);
    b.oldPoss.emplace_back(x, y);
    b.isDowns.push_back(false);
    b.nowPoss.push_back(kNowDie);
    for (Int2 p : points)
      b.blockMap[Cell(Int2(x, y) + p)] = kEmpty;
  }
  return b;
}

bool CanDrop(const Board& board, const TetrisBag& bag, Int2 pos, int index,
             std::vector<int>& swap) {
  swap.clear();
  for (Int2 p : bag.tetrisDatas[board.Indexs[index]].points) {
    const Int2 c = pos + p;
    if (!OnBoard(c)) return false;
    const int v = board.blockMap[Cell(c)];
    if (v == kFixed) return false;
    // A piece covering several of the cells is listed once. After a false return the list may be
    // partial and must not be used.
    if (v >= 0 && std::find(swap.begin(), swap.end(), v) == swap.end()) swap.push_back(v);
  }
  return true;
}

void Squeeze(Board& board, const TetrisBag& bag, const std::vector<int>& pieces) {
  for (int j : pieces) {
    // The position is read before it is reset below, and the cells go back to kEmpty because
    // placed pieces stand on holes.
    const Int2 at(board.nowPoss[j].x, board.nowPoss[j].y);
    for (Int2 p : bag.tetrisDatas[board.Indexs[j]].points)
      board.blockMap[Cell(at + p)] = kEmpty;
    board.nowPoss[j] = kNowDie;
    board.isDowns[j] = false;
  }
}

void Insert(Board& board, const TetrisBag& bag, Int2 pos, int index) {
  board.nowPoss[index] = Int3(pos.x, pos.y, 0);
  board.isDowns[index] = true;
  for (Int2 p : bag.tetrisDatas[board.Indexs[index]].points)
    board.blockMap[Cell(pos + p)] = index;
}

float DownProportion(const Board& board) {
  // A board without pieces counts as finished, which also avoids dividing zero by zero.
  if (board.isDowns.empty()) return 1.0f;
  const auto placed = std::count(board.isDowns.begin(), board.isDowns.end(), true);
  return static_cast<float>(placed) / static_cast<float>(board.isDowns.size());
}

int Completeness(float proportion) {
  // The cast drops the fraction, so 0.1 makes up for float error: 699.9999 becomes 700, not 699.
  return static_cast<int>(proportion * kFullCompleteness + 0.1f);
}

int FirstUnplaced(const Board& board) {
  for (size_t i = 0; i < board.isDowns.size(); ++i)
    if (!board.isDowns[i]) return static_cast<int>(i);
  return -1;
}

bool IsSoundBoard(const Board& b, const TetrisBag& bag, std::string* why) {
  auto fail = [why](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  const size_t n = b.Indexs.size();
  // Equal lengths are checked first because the loops below use one index for all four lists.
  if (b.oldPoss.size() != n || b.isDowns.size() != n || b.nowPoss.size() != n)
    return fail("the piece lists have different lengths");
  if (n > 256) return fail("more pieces than cells");
  if (b.blockMap.size() != 256) return fail("the cell codes are not 256");
  const int shapes = static_cast<int>(bag.tetrisDatas.size());
  // Which piece's home each cell is.
  std::vector<int> home(256, -1);
  for (size_t i = 0; i < n; ++i) {
    if (b.Indexs[i] < 0 || b.Indexs[i] >= shapes)
      return fail("piece " + std::to_string(i) + " names no shape of the catalogue");
    for (Int2 p : bag.tetrisDatas[b.Indexs[i]].points) {
      const Int2 c = b.oldPoss[i] + p;
      if (!OnBoard(c)) return fail("the home of piece " + std::to_string(i) + " leaves the board");
      if (home[Cell(c)] >= 0) return fail("two homes overlap");
      home[Cell(c)] = static_cast<int>(i);
    }
  }
  // What each cell must hold given the placed pieces.
  std::vector<int> expect(256, kFixed);
  for (int c = 0; c < 256; ++c)
    if (home[c] >= 0) expect[c] = kEmpty;
  for (size_t i = 0; i < n; ++i) {
    if (!b.isDowns[i]) continue;
    const Int2 at(b.nowPoss[i].x, b.nowPoss[i].y);
    for (Int2 p : bag.tetrisDatas[b.Indexs[i]].points) {
      const Int2 c = at + p;
      // A fixed cell here means the piece lies outside the holes; a code of zero or more means
      // another placed piece got there first.
      if (!OnBoard(c) || expect[Cell(c)] == kFixed)
        return fail("placed piece " + std::to_string(i) + " stands off the holes");
      if (expect[Cell(c)] >= 0) return fail("two placed pieces overlap");
      expect[Cell(c)] = static_cast<int>(i);
    }
  }
  // Comparing all cells also catches a stray code that no piece explains. Cell 35 is reported as
  // 2,3.
  for (int c = 0; c < 256; ++c)
    if (b.blockMap[c] != expect[c])
      return fail("cell " + std::to_string(c / 16) + "," + std::to_string(c % 16) +
                  " holds a code that disagrees with the pieces");
  return true;
}

}  // namespace pintu
