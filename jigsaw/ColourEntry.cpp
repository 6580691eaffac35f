#include "jigsaw/ColourEntry.h"

#include "core/DataManager.h"
#include "core/SaveTransaction.h"
#include "jigsaw/ColourGame.h"

namespace colour {

namespace {

// The selected entry's index, with the puzzle's lists grown to reach it; -1 for none.
int Selected() {
  DataManager* dm = DataManager::Instance;
  if (!dm) return -1;
  const int i = dm->dataIndex;
  if (i < 0 || i >= static_cast<int>(dm->data->jigsawData.size())) return -1;
  dm->data->AlignJigsawLists();
  return i;
}

}  // namespace

bool ReadEntry(Entry& out) {
  const int i = Selected();
  if (i < 0) return false;
  const KeysData& data = *DataManager::Instance->data;
  out.key = data.jigsawData[i].key;
  out.storedBoard = data.jigsawOutlineData[i];
  out.progress = data.jigsawCompleteness[i];
  out.best = puzzlebest::Of(data, i);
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
  KeysData& data = *DataManager::Instance->data;
  out.saved = SaveChange(data, [&](KeysData& r) {
    r.jigsawOutlineData[i] = WriteBoard(ToRecord(game));
    r.jigsawCompleteness[i] = game.progress;
    PuzzleBest* best = puzzlebest::For(r, i);
    if (!best) return false;
    best->jigsawCount = game.releases;
    out.newBest = finishedNow && best->OfferJigsawReleases(game.releases);
    return true;
  });
  if (!out.saved) out.newBest = false;
  out.best = puzzlebest::Of(data, i);
  return out;
}

}  // namespace colour
