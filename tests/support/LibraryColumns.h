// The library's entries read one field at a time, in entry order, for tests that compare a
// whole column at once ("every entry's fill-in progress is 0, 520, 1000").
#pragma once

#include <string>
#include <vector>

#include "core/Records.h"

namespace columns {

template <typename Field>
auto Of(const LibraryRecord& data, Field field) {
  std::vector<std::decay_t<decltype(field(data.entries.front()))>> column;
  for (const LibraryEntry& e : data.entries)
    column.push_back(field(e));
  return column;
}

inline std::vector<std::string> FillInStates(const LibraryRecord& d) {
  return Of(d, [](const LibraryEntry& e) { return e.fillIn.state; });
}
inline std::vector<int> FillInProgress(const LibraryRecord& d) {
  return Of(d, [](const LibraryEntry& e) { return e.fillIn.progress; });
}
inline std::vector<std::string> ColourClassStates(const LibraryRecord& d) {
  return Of(d, [](const LibraryEntry& e) { return e.colourClass.state; });
}
inline std::vector<int> ColourClassProgress(const LibraryRecord& d) {
  return Of(d, [](const LibraryEntry& e) { return e.colourClass.progress; });
}
inline std::vector<PuzzleBest> Bests(const LibraryRecord& d) {
  return Of(d, [](const LibraryEntry& e) { return e.best; });
}
inline std::vector<KeyRecord> Pictures(const LibraryRecord& d) {
  return Of(d, [](const LibraryEntry& e) { return static_cast<KeyRecord>(e); });
}

}  // namespace columns
