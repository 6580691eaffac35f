// The monkey: plays the game headless with random fingers for a while, across every registered
// screen and several screen sizes, restarting it now and then on the same data folder, and
// checks what a player relies on after every save:
//   - both save files are whole (the game's own readers take them) and the library's lists are
//     aligned;
//   - the records in memory are exactly what the files hold, after a save that failed as much as
//     after one that worked (a failed save is taken back);
//   - no screen says "saved" in a frame whose save failed;
//   - a restart loads exactly what the game held when it stopped.
// With faults on, the data folder misbehaves now and then (a full disk, a read-only folder, a
// failing step of the write). A failure prints what broke, the seed and the last actions.
#pragma once

#include <string>

struct MonkeyOptions {
  std::string dataDir;
  double seconds = 60.0;  // of wall-clock time
  unsigned seed = 1;
  bool faults = true;
  // Mostly saves and imports, with few pauses: what the kill test wants to interrupt.
  bool busy = false;
  // When set, every save is noted there as it starts and ends (see SaveJournal.h).
  std::string journal;
  // When set, the power log is kept there (see app/PowerCut.h).
  std::string powerLog;
  // Prints every action as it is done (to follow a crash).
  bool trace = false;
};

// 0 when every check held for the whole time, 1 after the first one that did not.
int RunMonkey(const MonkeyOptions& options);
