/*
 * Runs the game's clock and converts a game to and from its stored form. Writing copies the fields
 * one to one, except that hints left become hints used. Reading goes from cheap checks to costly
 * ones: the text's form, the five lists, the number ranges, then the whole board, and the first
 * failure ends it with no game.
 */
#include "fillin/FillInGame.h"

#include <nlohmann/json.hpp>

#include "engine/Json.h"

void FillInGame::Tick() {
  if (minutes >= kClockMostMinutes && seconds >= 59) return;
  // The carry happens in the same tick: 4:59 becomes 5:00, so seconds never shows 60.
  seconds = seconds + 1;
  if (seconds >= 60) {
    seconds = 0;
    minutes = minutes + 1;
  }
}

FillInRecord RecordOf(const FillInGame& game) {
  FillInRecord r;
  r.isNew = game.freshBoard;
  r.shapes = game.board.shapes;
  r.homes = game.board.homes;
  r.placed = game.board.placed;
  r.placedAt = game.board.placedAt;
  r.cells = game.board.cells;
  r.ended = game.Ended();
  // With 2 hints left the record says 1 used; the reader turns it round again.
  r.hintsUsed = kHintsPerEntry - game.hintsLeft;
  r.seconds = game.seconds;
  r.minutes = game.minutes;
  return r;
}

std::optional<FillInGame> ReadFillInGame(std::string_view text, const PieceCatalogue& bag,
                                         std::string* why) {
  auto fail = [why](std::string t) -> std::optional<FillInGame> {
    if (why) *why = std::move(t);
    return std::nullopt;
  };
  // The last argument turns exceptions off, so malformed text comes back as a discarded value.
  const nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  for (const char* member : {"Indexs", "oldPoss", "isDowns", "nowPoss", "blockMap"})
    if (!j.contains(member) || !j[member].is_array())
      return fail(std::string("no list \"") + member + "\"");
  FillInRecord r;
  std::string typeError;
  if (!Json::Overwrite(text, r, &typeError)) return fail(typeError);
  if (r.hintsUsed < 0 || r.hintsUsed > kHintsPerEntry) return fail("findCnt outside 0..3");
  if (r.seconds < 0 || r.seconds > 59) return fail("s outside 0..59");
  if (r.minutes < 0) return fail("m below 0");
  if (r.minutes > kClockMostMinutes) r.minutes = kClockMostMinutes;
  FillInGame game;
  game.board.shapes = std::move(r.shapes);
  game.board.homes = std::move(r.homes);
  game.board.placed = std::move(r.placed);
  game.board.placedAt = std::move(r.placedAt);
  game.board.cells = std::move(r.cells);
  // Later moves index the cells and shapes without range checks, so a board has to pass here
  // before it enters a game.
  if (!fillin::IsSoundBoard(game.board, bag, why)) return std::nullopt;
  game.hintsLeft = kHintsPerEntry - r.hintsUsed;
  game.seconds = r.seconds;
  game.minutes = r.minutes;
  // Set whatever the text says, so that only a board cut in this visit gets the extra save at the
  // start.
  game.freshBoard = false;
  return game;
}
