/*
 * Ties the fill-in puzzle to one entry of the shared library record. The entry holds unowned
 * pointers and an index, so each getter reads the record as it stands at the call, and the record
 * has to outlive the entry. Without a selected entry the getters fall back to defaults and a save
 * reports failure.
 */
#include "fillin/FillInEntry.h"

#include "core/DataManager.h"
#include "core/SaveTransaction.h"

FillInEntry FillInEntry::Current() {
  FillInEntry e;
  DataManager* dm = DataManager::Instance;
  if (!dm) return e;
  e.palettes_ = dm->colorsData;
  // The palettes are taken before this check, so they are available even when the index selects no
  // entry.
  if (dm->dataIndex < 0 || dm->dataIndex >= dm->data->EntryCount()) return e;
  e.data_ = dm->data;
  e.index_ = dm->dataIndex;
  return e;
}

std::string FillInEntry::key() const {
  return exists() ? data_->entries[index_].key : std::string();
}

std::string FillInEntry::storedState() const {
  return exists() ? data_->State(index_, PuzzleKind::FillIn) : std::string();
}

int FillInEntry::completeness() const {
  if (!exists()) return 0;
  (void)data_->State(index_, PuzzleKind::FillIn);  // the board file may carry a newer progress
  return data_->entries[index_].fillIn.progress;
}

std::string FillInEntry::name() const {
  return exists() ? data_->entries[index_].name : std::string();
}

PuzzleBest FillInEntry::best() const {
  if (!exists()) return PuzzleBest();
  (void)data_->State(index_, PuzzleKind::FillIn);  // the board file may carry a newer best
  return puzzlebest::Of(*data_, index_);
}

const ColorsData& FillInEntry::palettes() const {
  return palettes_ ? *palettes_ : ColorsData::BuiltIn();
}

FillInEntry::Result FillInEntry::Save(const Change& change) {
  Result r;
  if (!exists()) return r;
  r.saved = SaveEntryChange(*data_, index_, PuzzleKind::FillIn, [&](LibraryRecord& d) {
    // The state is written on every save, unlike the progress and the time: a change that leaves
    // it at its default replaces the stored board too.
    d.entries[index_].fillIn.state = change.state;
    int& progress = d.entries[index_].fillIn.progress;
    if (change.completeness && progress < 1000) progress = *change.completeness;
    if (change.finishSeconds >= 0) {
      r.newBest = puzzlebest::FillInFinished(d, index_, change.finishSeconds);
      // Read after the finish is recorded, so the returned best already counts this run.
      r.best = puzzlebest::Of(d, index_);
    }
  });
  return r;
}
