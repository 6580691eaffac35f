// Building and extending the library list, its stripes and its selection.
#include "library/ScrollJigsaw.h"

#include <cstdio>

#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/ChatLinkListener.h"
#include "library/LineBest.h"
#include "library/SeletJigsawLine.h"
#include "scenes/FitText.h"
#include "scenes/PicturePreview.h"

namespace {

// Squared distance in normalised scroll positions past which a scroll clears the selection.
constexpr float kScrollClears = 0.001f;

}  // namespace

void ScrollJigsaw::Start() {
  scroll_ = GetComponent<UI::ScrollRect>();
  CreatContent();
}

int ScrollJigsaw::BackgroundOf(int index) const {
  if (!DataManager::Instance) return 0;
  const KeysData& data = *DataManager::Instance->data;
  const int stripe = (data.EntryCount() - 1 - index) % 2;
  const LibraryEntry* entry = data.Entry(index);
  const bool done = entry && entry->fillIn.progress >= 1000;
  return stripe + (done ? 2 : 0);
}

void ScrollJigsaw::Bind(GameObject& object, int position) {
  const int n = DataManager::Instance ? DataManager::Instance->data->EntryCount() : 0;
  const int index = n - 1 - position;
  // The replays find a line by the entry it shows: "JigsawLine<index>".
  char name[32];
  std::snprintf(name, sizeof name, "JigsawLine%d", index);
  object.name.assign(name);
  auto* line = object.GetComponent<SeletJigsawLine>();
  if (!line) line = &object.AddComponent<SeletJigsawLine>();
  line->index = index;
  if (auto* link = object.GetComponent<ChatLinkListener>()) link->Scroll = scroll_;
  Fill(*line);
  if (index == shownIndex_)
    line->Select();
  else
    line->Deselect();
}

void ScrollJigsaw::Fill(SeletJigsawLine& line) {
  const DataManager& dm = *DataManager::Instance;
  const KeysData& data = *dm.data;
  const int i = line.index;
  const LibraryEntry* entry = data.Entry(i);
  if (!entry) return;
  if (!line.text) line.text = line.gameObject().GetComponentInChildren<UI::Text>();
  // Another player's name: markup inside it shows as typed, and a long one is fitted from the
  // line's first frame.
  if (line.text) ShowName(*line.text, entry->name, nameScratch_);
  line.ShowProgress(entry->fillIn.progress);
  line.ShowJigsawProgress(entry->colourClass.progress);
  if (auto* best = line.GetComponent<LineBest>()) best->Show(entry->best);
  if (line.picture) pictures_.Show(*line.picture, i, entry->key, *dm.colorsData);
  Stripe(line);
}

void ScrollJigsaw::Stripe(SeletJigsawLine& line) {
  auto* image = line.GetComponent<UI::Image>();
  if (!image) return;
  const int look = BackgroundOf(line.index);
  if (look < static_cast<int>(sprites.size())) image->sprite = sprites[look];
  if (look < static_cast<int>(colors.size())) image->color = colors[look];
}

void ScrollJigsaw::CreatContent() {
  if (!DataManager::Instance || !content || !jigsawLine) return;
  GameObject& c = content->gameObject();
  recycled_ = c.GetComponent<UI::RecycledList>();
  if (!recycled_) recycled_ = &c.AddComponent<UI::RecycledList>();
  recycled_->line = jigsawLine;
  recycled_->bind = [this](GameObject& o, int position) { Bind(o, position); };
  shownIndex_ = DataManager::Instance->dataIndex;
  pictures_.Reset(DataManager::Instance->data->entries.size());
  recycled_->SetCount(DataManager::Instance->data->EntryCount());
  recycled_->Rebind();
  recycled_->Layout();
  ShowCount();
  refresh_ = true;
}

void ScrollJigsaw::AddContent() {
  DataManager* dm = DataManager::Instance;
  if (!dm || !content || !jigsawLine || !recycled_) return;
  const int n = dm->data->EntryCount();
  if (n == 0) return;
  // Every place now shows the entry one older than before, and the stripes follow the places:
  // the whole view is bound again, with the new entry's line on top. The top comes into view,
  // and a flick still coasting stops so that it does not scroll the new selection away.
  if (scroll_) scroll_->StopMovement();
  content->anchoredPosition.y = 0.0f;
  recycled_->SetCount(n);
  recycled_->Rebind();
  recycled_->Layout();
  // The import has selected the new entry; its line takes the button selection too.
  if (GameObject* top = recycled_->LineAt(0))
    if (auto* b = top->GetComponent<UI::Button>()) b->Select();
  ShowCount();
  refresh_ = true;
}

const std::vector<SeletJigsawLine*>& ScrollJigsaw::lines() const {
  lines_.clear();
  if (recycled_)
    for (GameObject* o : recycled_->shown())
      if (auto* line = o->GetComponent<SeletJigsawLine>()) lines_.push_back(line);
  return lines_;
}

SeletJigsawLine* ScrollJigsaw::LineOf(int index) const {
  for (SeletJigsawLine* l : lines())
    if (l->index == index) return l;
  return nullptr;
}

void ScrollJigsaw::RefreshEntry(int index) {
  pictures_.Forget(index);
  if (SeletJigsawLine* l = LineOf(index)) Fill(*l);
  refresh_ = true;
}

bool ScrollJigsaw::PlayerScrolling() const {
  return scroll_ && (scroll_->dragging() || scroll_->velocity() != 0.0f);
}

void ScrollJigsaw::OnScroll(Float2 position) {
  // Only the player's scrolling counts (a drag, or the coasting after one): the list also moves
  // when it grows or when an import brings its top into view, and that must not drop the entry
  // the import just selected. A scroll is measured from where it began, so a slow drag, whose
  // every step is small, clears the selection as surely as a quick one.
  if (!PlayerScrolling()) {
    old = position;
    return;
  }
  const Float2 d = position - old;
  if (glm::dot(d, d) <= kScrollClears) return;
  old = position;
  if (DataManager::Instance) DataManager::Instance->dataIndex = -1;
}

void ScrollJigsaw::LateUpdate() {
  // Once the player's scrolling comes to rest, the next one is measured from here.
  const bool scrolling = PlayerScrolling();
  if (scrollingBefore_ && !scrolling && scroll_) old = Float2(0.0f, scroll_->normalizedPosition());
  scrollingBefore_ = scrolling;

  const int selected = DataManager::Instance ? DataManager::Instance->dataIndex : -1;
  if (selected == shownIndex_ && !refresh_) return;
  ShowSelection(selected);
}

void ScrollJigsaw::ShowSelection(int selected) {
  refresh_ = false;
  shownIndex_ = selected;
  for (SeletJigsawLine* l : lines()) {
    if (l->index == selected)
      l->Select();
    else
      l->Deselect();
  }
  if (selectedKey && DataManager::Instance) {
    const LibraryEntry* entry = DataManager::Instance->data->Entry(selected);
    selectedKey->text = entry ? entry->key : std::string();
  }
}

void ScrollJigsaw::ShowCount() {
  const int n = DataManager::Instance ? DataManager::Instance->data->EntryCount() : 0;
  if (emptyHint) emptyHint->SetActive(n == 0);
  if (countText) countText->text = std::to_string(n) + " 幅";
}
