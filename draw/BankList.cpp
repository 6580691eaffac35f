// Listing the saved drawings.
#include "draw/BankList.h"

#include "core/DataManager.h"
#include "draw/BankLine.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/Text.h"
#include "scenes/FitText.h"
#include "scenes/PicturePreview.h"

void BankList::Start() {
  DataManager* dm = DataManager::Instance;
  if (!dm || !drawLine) return;
  const auto& drawings = dm->data->drawData;
  const int n = static_cast<int>(drawings.size());
  if (emptyHint) emptyHint->SetActive(drawings.empty());
  // Every drawing's look is drawn now, newest first, so a line keeps its look as it scrolls
  // out and back.
  looks_.assign(n, 0);
  for (int i = n - 1; i >= 0; --i)
    if (!sprites.empty()) looks_[i] = Random::Range(0, static_cast<int>(sprites.size()));
  pictures_.Reset(n);
  recycled_ = GetComponent<UI::RecycledList>();
  if (!recycled_) recycled_ = &gameObject().AddComponent<UI::RecycledList>();
  recycled_->line = drawLine;
  recycled_->bind = [this](GameObject& line, int position) { Bind(line, position); };
  recycled_->SetCount(n);
  recycled_->Rebind();
  recycled_->Layout();
}

void BankList::Bind(GameObject& line, int position) {
  const DataManager& dm = *DataManager::Instance;
  const auto& drawings = dm.data->drawData;
  const int i = static_cast<int>(drawings.size()) - 1 - position;
  if (i < 0 || i >= static_cast<int>(looks_.size())) return;
  if (auto* image = line.GetComponent<UI::Image>(); image && !sprites.empty())
    image->sprite = sprites[looks_[i]];
  // A name is shown exactly as typed, and a long one fitted from the line's first frame.
  if (auto* label = line.GetComponentInChildren<UI::Text>())
    ShowName(*label, drawings[i].name, nameScratch_);
  if (auto* go = line.GetComponent<BankLine>()) go->index = i;
  if (auto* preview = line.GetComponentInChildren<PicturePreview>())
    pictures_.Show(*preview, i, drawings[i].key, *dm.colorsData);
}
