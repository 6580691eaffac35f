// Feeds arbitrary bytes to the library record's loader, as a save file edited by hand or cut
// short would: it must refuse or accept, never crash, and what it accepts must save again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Records.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetEcho(false);
  Log::Clear();
  const std::string text(reinterpret_cast<const char*>(data), size);
  LibraryRecord record;
  record.drawData.push_back(KeyRecord{"kept", {}, "k"});
  const LibraryRecord before = record;
  std::string why;
  if (record.OverwriteFromJson(text, &why)) {
    // An accepted file writes back to itself.
    LibraryRecord again;
    if (!again.OverwriteFromJson(record.ToPrettyJson(), nullptr)) __builtin_trap();
    if (again.ToPrettyJson() != record.ToPrettyJson()) __builtin_trap();
  } else {
    // A refused file leaves the record exactly as it was.
    if (record.ToPrettyJson() != before.ToPrettyJson()) __builtin_trap();
  }
  return 0;
}
