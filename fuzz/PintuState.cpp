// Feeds arbitrary bytes to the fill-in puzzle's stored-state reader, as a save file edited by
// hand or cut short would put them in an entry's slot: it must refuse or accept, never crash,
// and what it accepts must be a playable board that writes back to itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "fillin/PintuRules.h"
#include "fillin/PintuState.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::SetEcho(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TetrisBag& bag = TetrisBag::BuiltIn();
  std::optional<PintuRecord> r = ReadPintuState(text, bag, nullptr);
  if (!r) return 0;
  pintu::Board b;
  b.Indexs = r->Indexs;
  b.oldPoss = r->oldPoss;
  b.isDowns = r->isDowns;
  b.nowPoss = r->nowPoss;
  b.blockMap = r->blockMap;
  if (!pintu::IsSoundBoard(b, bag, nullptr)) __builtin_trap();
  if (r->pintuEnd != (pintu::FirstUnplaced(b) < 0)) __builtin_trap();
  if (r->findCnt < 0 || r->findCnt > 3 || r->s < 0 || r->s > 59 || r->m < 0) __builtin_trap();
  // Every drop the game may try on an accepted board stays inside the board.
  std::vector<int> swap;
  for (size_t i = 0; i < b.Indexs.size(); ++i)
    pintu::CanDrop(b, bag, b.oldPoss[i], static_cast<int>(i), swap);
  const std::string again = Json::ToString(*r);
  std::optional<PintuRecord> back = ReadPintuState(again, bag, nullptr);
  if (!back || Json::ToString(*back) != again) __builtin_trap();
  return 0;
}
