// The library entry the fill-in puzzle plays: the one place the puzzle reads and writes the
// library record (the entry's key, its stored state, its progress and its bests). Every write
// goes through the save transaction, so a save that does not reach the disk leaves the record
// exactly as the file holds it.
#pragma once

#include <optional>
#include <string>

#include "core/PuzzleBest.h"

struct LibraryRecord;
struct ColorsData;

class FillInEntry {
 public:
  // The entry the library handed over; one that does not exist when none is selected.
  static FillInEntry Current();

  bool exists() const { return data_ && index_ >= 0; }
  int index() const { return index_; }
  std::string key() const;
  std::string storedState() const;
  int completeness() const;
  std::string name() const;
  PuzzleBest best() const;
  const ColorsData& palettes() const;

  struct Change {
    std::string state;                // the game's stored text
    std::optional<int> completeness;  // the progress a drop reached
    int finishSeconds = -1;           // the last piece went in after this many seconds
  };
  struct Result {
    bool saved = false;  // the file reached the disk
    bool newBest = false;
    PuzzleBest best;  // the entry's bests after the change
  };
  // Writes the state, the progress (a value of 1000 or more came from a finished game of the
  // other puzzle, or an older file: a fill-in drop never takes it back) and a finishing time.
  Result Save(const Change& change);

 private:
  LibraryRecord* data_ = nullptr;
  const ColorsData* palettes_ = nullptr;
  int index_ = -1;
};
