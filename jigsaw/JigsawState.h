// The stored state of one colour-class board, in its compact stored form, and the reader that
// checks it: a stored state is outside data (an edited save file, a state cut short), so it is
// read into a fresh record and only a state that describes a real board is used.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace jigsaw {

struct StateRecord {
  bool isNew = false;
  std::vector<Int2> tetrisPoints;
  std::vector<int> tetrisNumbers;
  // Colour classes as numbers: grey 0, cyan 1, white 2, black 3, red 4.
  std::vector<int> tetrisColors;
  std::vector<bool> blockActivate;
  std::vector<int> lums;
  std::vector<int> sats;

  template <typename V>
  void Fields(V& v) {
    v("isNew", isNew);
    v("tetrisPoints", tetrisPoints);
    v("tetrisNumbers", tetrisNumbers);
    v("tetrisColors", tetrisColors);
    v("blockActivate", blockActivate);
    v("lums", lums);
    v("sats", sats);
  }
  bool operator==(const StateRecord&) const = default;
};

// Stored values beyond this are refused: nothing in play comes near it, and within it a product
// of two values can never overflow.
inline constexpr int kValueBound = 10000;

// The compact text of a record (no whitespace).
std::string WriteState(const StateRecord& record);
// Reads `text` into `out` (a fresh record) and checks it against the piece catalogue, given as
// each shape's cell offsets. True when it describes a board: pieces naming catalogue shapes, the
// three piece lists parallel and at most 256 long, every piece's cells on the board and no two
// pieces sharing a cell, classes 0..4, and 256 activations, lightnesses and saturations within
// kValueBound. Otherwise false, `out` is a fresh record and `why` says what failed.
bool ReadState(const std::string& text, const std::vector<std::vector<Int2>>& catalogue,
               StateRecord& out, std::string* why = nullptr);

}  // namespace jigsaw
