// Feeds arbitrary bytes to the settings record's loader, as a save file edited by hand or cut
// short would: it must refuse or accept, never crash; what it accepts must save again to the
// same text, and what it refuses leaves the record as it was.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/Records.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetEcho(false);
  Log::Clear();
  const std::string text(reinterpret_cast<const char*>(data), size);
  SettingsRecord record;
  record.Quality = 2;
  record.playerName = "kept";
  const std::string before = record.ToPrettyJson();
  std::string why;
  if (record.OverwriteFromJson(text, &why)) {
    SettingsRecord again;
    if (!again.OverwriteFromJson(record.ToPrettyJson(), nullptr)) __builtin_trap();
    if (again.ToPrettyJson() != record.ToPrettyJson()) __builtin_trap();
  } else {
    if (record.ToPrettyJson() != before) __builtin_trap();
    if (why.empty()) __builtin_trap();
  }
  return 0;
}
