// A library entry's best results in the two puzzles: the fill-in puzzle's shortest finishing
// time and the colour-class puzzle's fewest releases to reach 100 %. Each library entry
// keeps its own (saved as "bests", one per entry); a file written without them loads as
// before, with no best for any entry. A reset of the entry's progress keeps its bests (they
// are what the player tries to beat); a renewed key, which brings a new picture, clears them.
#pragma once

#include <string>

struct LibraryRecord;

struct PuzzleBest {
  // Seconds of playing time when the last piece went in; -1 until the puzzle is first finished.
  int fillInSeconds = -1;
  // Releases of the finger it took to reach 100 %; -1 until that is first reached.
  int colourClassReleases = -1;
  // Releases so far on the colour-class board as it stands; it starts again with a fresh board.
  int releasesSoFar = 0;

  // Stored numbers a player can reach: the fill-in clock stops at 999:59 and the count of
  // releases stops at a million. A file may hold anything; reading bounds it to these.
  static constexpr int kMostSeconds = 999 * 60 + 59;
  static constexpr int kMostReleases = 1000000;
  void Bound();

  // Keep the result when it is the first or beats the best; true when it was kept.
  bool OfferFillInSeconds(int seconds);
  bool OfferColourClassReleases(int releases);
  bool hasFillIn() const { return fillInSeconds >= 0; }
  bool hasColourClass() const { return colourClassReleases >= 0; }

  template <typename V>
  void Fields(V& v) {
    v("pintuSeconds", fillInSeconds);
    v("jigsawReleases", colourClassReleases);
    v("jigsawCount", releasesSoFar);
  }
  bool operator==(const PuzzleBest&) const = default;
};

namespace puzzlebest {

// A time as the fill-in clock shows it: minutes and seconds, two digits each at least ("03:12",
// "120:05").
std::string TimeText(int seconds);
// "最佳 03:12", or nothing before the first finish.
std::string FillInText(const PuzzleBest& best);
// "最少 12 次", or nothing before the first 100 %.
std::string ColourClassText(const PuzzleBest& best);
// Both, for a library line, with a gap between them.
std::string LineText(const PuzzleBest& best);
// What the end of a puzzle says: this run's result and either that it is a new best or what
// the best is ("用时 03:40 · 最佳 03:12", "用时 03:12 · 新纪录！", "用了 20 次 · 最少 14 次").
std::string FillInFinishText(int seconds, const PuzzleBest& best, bool newBest);
std::string ColourClassFinishText(int releases, const PuzzleBest& best, bool newBest);

// Entry `entry`'s bests; no bests for an index outside the library.
PuzzleBest Of(const LibraryRecord& data, int entry);
// The bests of entry `entry` to change; nothing for an index outside the library.
PuzzleBest* For(LibraryRecord& data, int entry);

// The fill-in puzzle's last piece went in after `seconds` of playing: true when that is the
// entry's new best (the caller saves the record).
bool FillInFinished(LibraryRecord& data, int entry, int seconds);
// The colour-class board of the entry starts: a fresh board counts its releases from 0.
void ColourClassStarted(LibraryRecord& data, int entry, bool freshBoard);
// One release on the colour-class board, with the progress before and after it: the release
// that first brings it to 100 % offers the count. True when that is the entry's new best.
bool ColourClassReleased(LibraryRecord& data, int entry, int progressBefore, int progressAfter);

}  // namespace puzzlebest
