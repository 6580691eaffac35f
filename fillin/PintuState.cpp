/*
 * Turns a board in play into its stored record and stored text back into a record. ReadPintuState
 * checks in stages, from JSON shape through number ranges to the soundness of the board, and
 * returns a record only if every stage passes. Both directions work pintuEnd out from the pieces
 * through FirstUnplaced.
 */
#include "fillin/PintuState.h"

#include <nlohmann/json.hpp>

#include "engine/Json.h"
#include "fillin/PintuRules.h"

PintuRecord RecordOf(const pintu::Board& b) {
  PintuRecord r;
  r.isNew = false;
  r.Indexs = b.Indexs;
  r.oldPoss = b.oldPoss;
  r.isDowns = b.isDowns;
  r.nowPoss = b.nowPoss;
  r.blockMap = b.blockMap;
  r.pintuEnd = pintu::FirstUnplaced(b) < 0;
  return r;
}

std::optional<PintuRecord> ReadPintuState(std::string_view text, const TetrisBag& bag,
                                          std::string* why) {
  auto fail = [why](std::string t) -> std::optional<PintuRecord> {
    if (why) *why = std::move(t);
    return std::nullopt;
  };
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value, tested on the next line.
  const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  for (const char* member : {"Indexs", "oldPoss", "isDowns", "nowPoss", "blockMap"})
    if (!j.contains(member) || !j[member].is_array())
      return fail(std::string("no list \"") + member + "\"");
  PintuRecord r;
  std::string typeError;
  if (!Json::Overwrite(text, r, &typeError)) return fail(typeError);
  if (r.findCnt < 0 || r.findCnt > 3) return fail("findCnt outside 0..3");
  if (r.s < 0 || r.s > 59) return fail("s outside 0..59");
  if (r.m < 0) return fail("m below 0");
  // A clock past what it can show stops where it stops while playing; the board is kept.
  if (r.m > kClockMostMinutes) r.m = kClockMostMinutes;
  pintu::Board b;
  b.Indexs = r.Indexs;
  b.oldPoss = r.oldPoss;
  b.isDowns = r.isDowns;
  b.nowPoss = r.nowPoss;
  b.blockMap = r.blockMap;
  if (!pintu::IsSoundBoard(b, bag, why)) return std::nullopt;
  // Replaces whatever the text claimed: a stored true with one piece still unplaced reads as
  // false.
  r.pintuEnd = pintu::FirstUnplaced(b) < 0;
  r.isNew = false;
  return r;
}
