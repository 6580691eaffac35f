// Feeds arbitrary bytes to the fill-in puzzle's stored-state reader, as a save file edited by
// hand or cut short would put them in an entry's slot: it must refuse or accept, never crash,
// and what it accepts must be a playable board that writes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "fillin/FillInGame.h"
#include "fillin/FillInRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const PieceCatalogue& bag = PieceCatalogue::BuiltIn();
  std::optional<FillInGame> r = ReadFillInGame(text, bag, nullptr);
  if (!r) return 0;
  const fillin::Board& b = r->board;
  if (!fillin::IsSoundBoard(b, bag, nullptr)) __builtin_trap();
  if (RecordOf(*r).ended != (fillin::FirstUnplaced(b) < 0)) __builtin_trap();
  if (r->hintsLeft < 0 || r->hintsLeft > 3 || r->seconds < 0 || r->seconds > 59 || r->minutes < 0)
    __builtin_trap();
  // Every drop the game may try on an accepted board stays inside the board.
  std::vector<int> swap;
  for (size_t i = 0; i < b.shapes.size(); ++i)
    fillin::CanDrop(b, bag, b.homes[i], static_cast<int>(i), swap);
  const std::string again = Json::ToString(RecordOf(*r));
  std::optional<FillInGame> back = ReadFillInGame(again, bag, nullptr);
  if (!back || Json::ToString(RecordOf(*back)) != again) __builtin_trap();
  return 0;
}
