/*
 * Writes a colour-class board as JSON and reads one back under strict checks. ReadBoard fills a
 * fresh record, passes it to Check, and gives the caller either the whole board or an empty one.
 */
#include "jigsaw/BoardRecord.h"

#include <array>

#include "engine/Json.h"
#include "jigsaw/ColourRules.h"

namespace colour {

std::string WriteBoard(const BoardRecord& record) {
  return Json::ToString(record);
}

namespace {

// The order matters: the list lengths are compared first because the loops below index anchors,
// classes and the cell arrays without further tests. It stops at the first failure and names it in
// `why`.
bool Check(const BoardRecord& r, const std::vector<std::vector<Int2>>& catalogue,
           std::string& why) {
  const size_t n = r.shapes.size();
  if (r.anchors.size() != n || r.classes.size() != n) {
    why = "the piece lists differ in length";
    return false;
  }
  // Pieces may not share a cell, so a longer list is refused before any shape is walked.
  if (n > static_cast<size_t>(kCells)) {
    why = "more pieces than cells";
    return false;
  }
  if (r.active.size() != kCells || r.lightness.size() != kCells || r.saturation.size() != kCells) {
    why = "the cell arrays do not hold 256 entries";
    return false;
  }
  // Compared as they stand: the magnitude of the most negative number does not fit.
  auto outside = [](int v) { return v < -kValueBound || v > kValueBound; };
  for (size_t i = 0; i < kCells; ++i)
    if (outside(r.lightness[i]) || outside(r.saturation[i])) {
      why = "a cell value is out of bounds";
      return false;
    }
  std::array<bool, kCells> covered{};
  for (size_t k = 0; k < n; ++k) {
    const int shape = r.shapes[k];
    if (shape < 0 || shape >= static_cast<int>(catalogue.size())) {
      why = "piece " + std::to_string(k) + " names no catalogue shape";
      return false;
    }
    if (r.classes[k] < 0 || r.classes[k] > 4) {
      why = "piece " + std::to_string(k) + " has no colour class";
      return false;
    }
    // Only covered cells must lie on the board, not the anchor: anchor (-1, 0) with the single
    // offset (1, 0) covers (0, 0) and passes.
    const Int2 pos = r.anchors[k];
    for (Int2 o : catalogue[shape]) {
      // Anchors far off the board must not overflow on the way.
      const int64_t x = static_cast<int64_t>(pos.x) + o.x, y = static_cast<int64_t>(pos.y) + o.y;
      if (x < 0 || x >= kSize || y < 0 || y >= kSize) {
        why = "piece " + std::to_string(k) + " leaves the board";
        return false;
      }
      // Both coordinates are known to be in range here, so the narrowing casts lose nothing and
      // the index is valid.
      bool& cell = covered[CellIndex(static_cast<int>(x), static_cast<int>(y))];
      if (cell) {
        why = "piece " + std::to_string(k) + " overlaps another";
        return false;
      }
      cell = true;
    }
  }
  return true;
}

}  // namespace

bool ReadBoard(const std::string& text, const std::vector<std::vector<Int2>>& catalogue,
               BoardRecord& out, std::string* why) {
  BoardRecord fresh;
  std::string reason;
  // Check runs only if the JSON was read; whichever of the two fails leaves its message in reason.
  bool ok = Json::Overwrite(text, fresh, &reason) && Check(fresh, catalogue, reason);
  // A refusal clears `out` too, so a caller that wants to keep its previous board must pass a
  // separate record.
  out = ok ? std::move(fresh) : BoardRecord{};
  if (!ok && why) *why = reason;
  return ok;
}

}  // namespace colour
