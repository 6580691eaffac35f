// The library file's text, written in one pass over the record.
#pragma once

#include <string>

#include "core/Records.h"

// The library file as the game saves it: "drawData", then the library's parallel lists
// ("jigsawData", "completeness", "jigsawCompleteness", "bests", "stateIds") and the numbers
// "nextStateId" and "generation", every list written even when empty, indented as the save
// files are. While the boards are still inside the record (LibraryRecord::statesInRecord) it
// is the earlier game's form instead: "outlineData" after "jigsawData", "jigsawOutlineData"
// after "completeness", and no state ids. Streamed
// straight from the entries, so a save of thousands of entries builds no copy of them.
std::string WriteLibraryFile(const LibraryRecord& data);

// The same text made by building the whole file as a JSON tree first, as the game saved it
// before: many times slower, kept to check the streamed text against.
std::string WriteLibraryFileThroughTree(const LibraryRecord& data);
