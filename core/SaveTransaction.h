// The one way the game changes a saved record: apply the change in memory, save the record, and
// when the save does not reach the disk put memory back exactly as it was, so that what the
// screen shows always matches what the next start will find.
#pragma once

#include <type_traits>
#include <utility>

#include "core/JsonSerialization.h"
#include "core/LibraryStore.h"

// Applies `change(record)`, writes the record to its file and answers whether it reached the
// disk. The library record's file holds no boards: a board changes by a move (SaveEntryChange
// below), and a change that clears an entry's boards gives it new board files
// (LibraryEntry::StartPuzzlesAfresh). On false the record is exactly what it was before the call
// (the change included nothing that survives), and the caller tells the player the save failed.
// `change` may answer false itself (nothing to do, or a refused change); the record is then left as
// it was and nothing is written.
//
//   if (!SaveChange(record, [&](LibraryRecord& r) { r.drawData[i].name = name; })) tip.Show(...);
template <typename Record, typename Change>
[[nodiscard]] bool SaveChange(Record& record, Change&& change) {
  Record before = record;
  if constexpr (std::is_same_v<std::invoke_result_t<Change&, Record&>, bool>) {
    if (!change(record)) {
      record = std::move(before);
      return false;
    }
  } else {
    change(record);
  }
  if (JsonSerialization::Serialize(record)) {
    // The boards of entries the record no longer names (deleted, or reset to new ids) go.
    if constexpr (std::is_same_v<Record, LibraryRecord>)
      library_store::RemoveDropped(before, record);
    return true;
  }
  record = std::move(before);
  return false;
}

// A move on library entry `index`'s puzzle `which`: applies `change(record)`, which changes
// only that entry, and writes only what the move changed (library_store::SaveMove). The same
// promise as SaveChange: on false the entry is exactly what it was, and so are the files.
template <typename Change>
[[nodiscard]] bool SaveEntryChange(LibraryRecord& record, int index, PuzzleKind which,
                                   Change&& change) {
  if (!record.Entry(index)) return false;
  // The board as its file holds it, read first so that memory can be put back whole.
  (void)record.State(index, which);
  LibraryEntry before = record.entries[static_cast<size_t>(index)];
  if constexpr (std::is_same_v<std::invoke_result_t<Change&, LibraryRecord&>, bool>) {
    if (!change(record)) {
      record.entries[static_cast<size_t>(index)] = std::move(before);
      return false;
    }
  } else {
    change(record);
  }
  if (library_store::SaveMove(record, index, which)) return true;
  record.entries[static_cast<size_t>(index)] = std::move(before);
  return false;
}
