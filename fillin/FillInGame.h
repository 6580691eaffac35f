// One game of the fill-in puzzle as a value: the board, the hints left and the clock. The game
// has ended exactly when the picture is right: every piece placed and every cell showing the
// picture's own colour (a full board with pieces in each other's homes is still being played). Also
// the form it is stored in (one library entry's slot holds it as compact JSON) and the reader that
// checks a stored text before the game trusts it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/PieceCatalogue.h"
#include "engine/Math.h"
#include "fillin/FillInRules.h"

inline constexpr int kHintsPerEntry = 3;
// The clock stops at 999:59 (a board left open for weeks must not run it over).
inline constexpr int kClockMostMinutes = 999;

struct FillInGame {
  fillin::Board board;
  int hintsLeft = kHintsPerEntry;
  int minutes = 0;
  int seconds = 0;  // 0..59
  // The board was cut during this visit (stored as such until the entry is opened again).
  bool freshBoard = true;

  // Whether every cell of the board shows the picture's colour; the game sets it from the
  // picture's colours after every change of the board (the board alone cannot tell).
  bool pictureRight = false;

  bool Full() const { return fillin::FirstUnplaced(board) < 0; }
  bool Ended() const { return Full() && pictureRight; }
  int playedSeconds() const { return minutes * 60 + seconds; }
  // The clock goes on by one second, up to 999:59.
  void Tick();

  bool operator==(const FillInGame&) const = default;
};

// The stored form, members in their stored order under their stored names.
struct FillInRecord {
  bool isNew = true;
  std::vector<int> shapes;
  std::vector<Int2> homes;
  std::vector<bool> placed;
  std::vector<Int3> placedAt;
  std::vector<int> cells;
  bool ended = false;
  int hintsUsed = 0;
  int seconds = 0;
  int minutes = 0;

  template <typename V>
  void Fields(V& v) {
    v("isNew", isNew);
    v("Indexs", shapes);
    v("oldPoss", homes);
    v("isDowns", placed);
    v("nowPoss", placedAt);
    v("blockMap", cells);
    v("pintuEnd", ended);
    v("findCnt", hintsUsed);
    v("s", seconds);
    v("m", minutes);
  }
};

FillInRecord RecordOf(const FillInGame& game);

// Reads a stored state. The slot is outside data (a save file can be edited or damaged, and the
// colour-class puzzle keeps its own state in the same slot), so nothing is taken unless it is a
// whole fill-in board: the five lists present, a sound board (see fillin::IsSoundBoard), 0..3
// hints used, seconds 0..59 and minutes 0 or more (more than kClockMostMinutes reads as that:
// the board is kept). Whether the game has ended follows from the
// pieces, whatever the text says. `why` says what failed.
std::optional<FillInGame> ReadFillInGame(std::string_view text, const PieceCatalogue& bag,
                                         std::string* why);
