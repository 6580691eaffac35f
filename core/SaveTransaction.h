// The one way the game changes a saved record: apply the change in memory, save the record, and
// when the save does not reach the disk put memory back exactly as it was, so that what the
// screen shows always matches what the next start will find.
#pragma once

#include <type_traits>
#include <utility>

#include "core/JsonSerialization.h"

// Applies `change(record)`, writes the record to its file and answers whether it reached the
// disk. On false the record is exactly what it was before the call (the change included nothing
// that survives), and the caller tells the player the save failed. `change` may answer false
// itself (nothing to do, or a refused change); the record is then left as it was and nothing is
// written.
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
  if (JsonSerialization::Serialize(record)) return true;
  record = std::move(before);
  return false;
}
