// The library file's text, written in one pass over the record.
#pragma once

#include <string>

#include "core/Records.h"

// The library file as the game saves it: "drawData", then the library's parallel lists
// ("jigsawData", "outlineData", "completeness", "jigsawOutlineData", "jigsawCompleteness",
// "bests"), every list written even when empty, indented as the save files are. Streamed
// straight from the entries, so a save of thousands of entries builds no copy of them.
std::string WriteLibraryFile(const LibraryRecord& data);

// The same text made by building the whole file as a JSON tree first, as the game saved it
// before: many times slower, kept to check the streamed text against.
std::string WriteLibraryFileThroughTree(const LibraryRecord& data);
