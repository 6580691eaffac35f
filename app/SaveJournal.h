// The journal of the kill test: the game notes every save as it starts ("begin") and as it ends
// ("ok" or "fail"), each with a fingerprint of the text, on a line of its own written straight
// to the file, so a kill leaves every line up to the moment it struck. Afterwards the journal
// says which text each save file may hold: the last one acknowledged, or one whose write was
// under way when the game died. Anything else (an empty file, half a file, an older file, a file
// that is gone) lost something the game had told the player was saved.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Storage.h"

namespace SaveJournal {

// 64-bit FNV-1a of the text.
uint64_t Fingerprint(std::string_view text);

// Starts writing the journal to `path` (appending); false when it cannot be opened. A journal
// that starts empty first notes the save files already in `dataDir` as acknowledged.
bool Open(const std::string& path, const std::string& dataDir = "");
void Close();
// Notes one save as it starts or ends, when a journal is open; meant for Storage::observer.
void Note(const Storage::WriteEvent& event);

// Checks the save files in `dataDir` against the journal at `journalPath`: each must be whole
// (the game's own readers accept it) and hold a text the journal allows. Returns an empty text
// when all is well, or what is wrong.
std::string Check(const std::string& dataDir, const std::string& journalPath);

}  // namespace SaveJournal
