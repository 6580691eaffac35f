/*
 * Carries a game between the puzzle and the selected library entry. Reading and saving both go
 * through Selected first, so with no entry selected they return false or an unsaved outcome and
 * touch nothing.
 */
#include "jigsaw/ColourEntry.h"

#include "core/DataManager.h"
#include "core/SaveTransaction.h"
#include "jigsaw/ColourGame.h"

namespace colour {

namespace {

// The selected entry's index; -1 for none.
int Selected() {
  DataManager* dm = DataManager::Instance;
  if (!dm) return -1;
  const int i = dm->dataIndex;
  if (!dm->data->Entry(i)) return -1;
  return i;
}

}  // namespace

bool ReadEntry(Entry& out) {
  const int i = Selected();
  if (i < 0) return false;
  LibraryRecord& data = *DataManager::Instance->data;
  out.storedBoard = data.State(i, PuzzleKind::ColourClass);
  const LibraryEntry& entry = data.entries[i];
  out.key = entry.key;
  out.progress = entry.colourClass.progress;
  out.best = entry.best;
  return true;
}

const std::vector<Rgba>* Palette(int number) {
  DataManager* dm = DataManager::Instance;
  if (!dm || number < 0 || number >= static_cast<int>(dm->colorsData->vessels.size()))
    return nullptr;
  return &dm->colorsData->vessels[number].colors;
}

SaveOutcome SaveEntry(const Game& game, bool finishedNow) {
  SaveOutcome out;
  const int i = Selected();
  if (i < 0) return out;
  LibraryRecord& data = *DataManager::Instance->data;
  // The edit runs as a callback on the record it is handed, and it also sets out.newBest on the
  // way.
  out.saved = SaveEntryChange(data, i, PuzzleKind::ColourClass, [&](LibraryRecord& r) {
    LibraryEntry& entry = r.entries[i];
    entry.colourClass = {WriteBoard(ToRecord(game)), game.progress};
    PuzzleBest* best = &entry.best;
    best->releasesSoFar = game.releases;
    // The test stops at finishedNow, so an unfinished board's count is stored but not offered.
    out.newBest = finishedNow && best->OfferColourClassReleases(game.releases);
    return true;
  });
  // The callback may have claimed a new best before the save failed.
  if (!out.saved) out.newBest = false;
  out.best = puzzlebest::Of(data, i);
  return out;
}

}  // namespace colour
