// The stored state of one colour-class board, in its compact stored form, and the reader that
// checks it: a stored state is outside data (an edited save file, a state cut short), so it is
// read into a fresh record and only a state that describes a real board is used.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace colour {

struct BoardRecord {
  bool isNew = false;
  std::vector<Int2> anchors;
  std::vector<int> shapes;
  // Colour classes as numbers: grey 0, cyan 1, white 2, black 3, red 4.
  std::vector<int> classes;
  std::vector<bool> active;
  std::vector<int> lightness;
  std::vector<int> saturation;

  template <typename V>
  void Fields(V& v) {
    v("isNew", isNew);
    v("tetrisPoints", anchors);
    v("tetrisNumbers", shapes);
    v("tetrisColors", classes);
    v("blockActivate", active);
    v("lums", lightness);
    v("sats", saturation);
  }
  bool operator==(const BoardRecord&) const = default;
};

// Stored values beyond this are refused: nothing in play comes near it, and within it a product
// of two values can never overflow.
inline constexpr int kValueBound = 10000;

// The compact text of a record (no whitespace).
std::string WriteBoard(const BoardRecord& record);
// Reads `text` into `out` (a fresh record) and checks it against the piece catalogue, given as
// each shape's cell offsets. True when it describes a board: pieces naming catalogue shapes, the
// three piece lists parallel and at most 256 long, every piece's cells on the board and no two
// pieces sharing a cell, classes 0..4, and 256 activations, lightnesses and saturations within
// kValueBound. Otherwise false, `out` is a fresh record and `why` says what failed.
bool ReadBoard(const std::string& text, const std::vector<std::vector<Int2>>& catalogue,
               BoardRecord& out, std::string* why = nullptr);

}  // namespace colour
