// How far each puzzle of a library entry has got, on that puzzle's own scale. Each puzzle keeps
// its own progress in per mille, but the two count differently: a finished fill-in board stands
// at 520 (its last piece placed), and the colour-class board stores the share of complete
// pieces plus 10 once it has been played (10 is a board with none complete yet), reaching 1000
// at 99 % of its pieces. Everything that shows a puzzle's progress to the player (the library
// line and its toast, the puzzle screens' labels) turns the stored value into a share through
// these, so a finished puzzle reads 100 % everywhere, files written before included.
#pragma once

#include <string>

namespace progress {

// The stored value of a fill-in board with every piece placed.
inline constexpr int kFillInWhole = 520;
// The colour-class puzzle's stored value of a played board with no complete piece.
inline constexpr int kColourClassPlayed = 10;
// A share that is the whole puzzle.
inline constexpr int kWhole = 1000;

// The share of the fill-in puzzle done, 0..1000 per mille, from its stored progress: 1000 once
// the board is finished (520, and anything above, which an older file or the other puzzle left
// there), otherwise the stored value over 520, rounded to the nearest per mille but never up to
// the whole, so only a finished board reads 100 %.
int FillInShare(int stored);
// The share of the colour-class puzzle done, 0..1000: its complete pieces, without the 10 a
// played board stores; 1000 from the stored 1000 on, the value that ends the puzzle.
int ColourClassShare(int stored);

// A share as the player reads it: "55.0%", "0.2%", "100%" for the whole.
std::string ShareText(int share);

}  // namespace progress
