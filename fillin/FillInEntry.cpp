#include "fillin/FillInEntry.h"

#include "core/DataManager.h"
#include "core/SaveTransaction.h"

FillInEntry FillInEntry::Current() {
  FillInEntry e;
  DataManager* dm = DataManager::Instance;
  if (!dm) return e;
  e.palettes_ = dm->colorsData;
  if (dm->dataIndex < 0 || dm->dataIndex >= static_cast<int>(dm->data->jigsawData.size())) return e;
  e.data_ = dm->data;
  e.index_ = dm->dataIndex;
  return e;
}

std::string FillInEntry::key() const {
  return exists() ? data_->jigsawData[index_].key : std::string();
}

std::string FillInEntry::storedState() const {
  return exists() ? data_->outlineData[index_] : std::string();
}

int FillInEntry::completeness() const {
  return exists() ? data_->completeness[index_] : 0;
}

const ColorsData& FillInEntry::palettes() const {
  return palettes_ ? *palettes_ : ColorsData::BuiltIn();
}

FillInEntry::Result FillInEntry::Save(const Change& change) {
  Result r;
  if (!exists()) return r;
  r.saved = SaveChange(*data_, [&](KeysData& d) {
    d.outlineData[index_] = change.state;
    int& progress = d.completeness[index_];
    if (change.completeness && progress < 1000) progress = *change.completeness;
    if (change.finishSeconds >= 0) {
      r.newBest = puzzlebest::PintuFinished(d, index_, change.finishSeconds);
      r.best = puzzlebest::Of(d, index_);
    }
  });
  return r;
}
