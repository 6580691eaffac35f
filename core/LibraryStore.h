// The library's files beside its record: a board file per entry and puzzle, and the changes
// file. A move writes only what it changed.
//
// Files, all in the data folder:
//   KeysData0.json               the record: keys, the list values (progress, bests), state ids
//   KeysData0-<id>-fillin.json   entry <id>'s fill-in board, its progress and its best time
//   KeysData0-<id>-colour.json   entry <id>'s colour-class board, progress and release counts
//   KeysData0-changes.json       the list values of the entries moved since the record was
//                                written, with the record's generation
// An id is given once per folder and never again (the record's "nextStateId"), so a deleted or
// reset entry's old files can never be taken for another entry's; names are digits only.
//
// A move (a fill-in drop, a colour-class release) writes, each durably and in this order:
//   1. its board file, holding the board, the puzzle's progress and best, and the generation
//      of the record it was written over;
//   2. the changes file, holding every entry moved since the record (a few dozen at most:
//      past that the move writes the whole record instead, which empties it).
// A kill or power cut before 1 lands keeps the old board and list; between 1 and 2 the board
// is one move ahead of the list, and the puzzle, reading its board when it opens, takes the
// board's own progress and best (its generation says it is newer than the record); after 2
// all agree. Nothing acknowledged is lost: the acknowledgement follows 2. When 2 fails after
// 1 landed, the board file is put back as it was, and memory too.
//
// A record write (an import, an editor save, a reset, a renew) holds every list value and
// raises the generation, so the changes file of the earlier generation stops counting at the
// moment the new record lands; the next move writes a fresh one. A reset gives the entry new
// state ids, so its old boards are never read again; the files of ids the record no longer
// names are removed after the record landed (a kill between leaves them unused).
//
// The earlier game's record kept every board inside it. Such a record loads as before and its
// boards are moved out once: every board file first (durable), then the record without them;
// a kill before the record lands leaves the old record, and the next start does the move again.
#pragma once

#include <string>
#include <string_view>

#include "core/Records.h"

namespace library_store {

// Past this many entries moved since the record, a move writes the whole record instead.
inline constexpr size_t kFoldAt = 32;
inline constexpr const char* kChangesName = "KeysData0-changes.json";

// "KeysData0-<id>-fillin.json" or "KeysData0-<id>-colour.json".
std::string StateFileName(int id, PuzzleKind which);
// The id of a board file's name, or 0 for any other name.
int StateIdOfName(std::string_view name);
// Whether `name` is one of the library's save files (the record, a board file, the changes).
bool IsLibraryFileName(std::string_view name);

// A board file's text, and the reading of one into an entry's puzzle (the progress and best
// only when the file is newer than the record of `generation`). False, entry untouched, when
// the text is not a board file.
std::string StateText(const LibraryEntry& entry, PuzzleKind which, int generation);
bool ReadStateText(const std::string& text, int generation, LibraryEntry& entry, PuzzleKind which);
// The changes file's text for the record, and its laying over a record read from its file
// (only when written over this very record). False when the text is not a changes file.
std::string ChangesText(const LibraryRecord& record);
bool LayChanges(LibraryRecord& record, const std::string& text);

// See LibraryRecord::State.
const std::string& State(LibraryRecord& record, int index, PuzzleKind which);
// Writes the move just made on entry `index`'s puzzle `which` (memory holds it). True when it
// reached the disk; on false the files are as before, byte for byte, and the caller puts the
// entry back (SaveEntryChange in core/SaveTransaction.h does).
bool SaveMove(LibraryRecord& record, int index, PuzzleKind which);
// After the record was read: lays the changes file over it, or moves an earlier game's boards
// out into their files.
void AfterLoad(LibraryRecord& record);
// Ids and generation above any the folder's files were written with (see
// ISerializableData::StartAfresh).
void StartAfresh(LibraryRecord& record);
// Removes the board files of the entries of `before` that `after` no longer names.
void RemoveDropped(const LibraryRecord& before, const LibraryRecord& after);

}  // namespace library_store
