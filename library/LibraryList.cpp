// Building and extending the library list, its stripes and its selection.
#include "library/LibraryList.h"

#include <cstdio>

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "library/LibraryLine.h"
#include "library/LineBest.h"
#include "library/LineDragRelay.h"
#include "scenes/FitText.h"
#include "scenes/PicturePreview.h"

namespace {

// Squared distance in normalised scroll positions past which a scroll clears the selection.
constexpr float kScrollClears = 0.001f;

}  // namespace

void LibraryList::Start() {
  scroll_ = GetComponent<UI::ScrollRect>();
  ShowEntries();
}

int LibraryList::BackgroundOf(int index) const {
  if (!data) return 0;
  const LibraryRecord& record = *data->data;
  const int stripe = (record.EntryCount() - 1 - index) % 2;
  const LibraryEntry* entry = record.Entry(index);
  const bool done = entry && LibraryLine::Complete(*entry);
  return stripe + (done ? 2 : 0);
}

void LibraryList::Bind(GameObject& object, int position) {
  const int n = EntryCount();
  const int index = n - 1 - position;
  // The replays find a line by the entry it shows: "JigsawLine<index>".
  char name[32];
  std::snprintf(name, sizeof name, "JigsawLine%d", index);
  object.name.assign(name);
  auto* line = object.GetComponent<LibraryLine>();
  if (!line) line = &object.AddComponent<LibraryLine>();
  line->index = index;
  if (!line->onTap) line->onTap = [this](int tapped) { Tapped(tapped); };
  if (auto* link = object.GetComponent<LineDragRelay>()) link->scroll = scroll_;
  Fill(*line);
  if (index == shownIndex_)
    line->Select();
  else
    line->Deselect();
}

void LibraryList::Fill(LibraryLine& line) {
  if (!data) return;
  const int i = line.index;
  const LibraryEntry* entry = data->data->Entry(i);
  if (!entry) return;
  if (!line.text) line.text = line.gameObject().GetComponentInChildren<UI::Text>();
  // Another player's name: markup inside it shows as typed, and a long one is fitted from the
  // line's first frame.
  if (line.text) ShowName(*line.text, entry->name, nameScratch_);
  line.ShowProgress(*entry);
  if (auto* best = line.GetComponent<LineBest>()) best->Show(entry->best);
  if (line.picture) pictures_.Show(*line.picture, i, entry->key, *data->colorsData);
  Stripe(line);
}

void LibraryList::Stripe(LibraryLine& line) {
  const int look = BackgroundOf(line.index);
  line.stripe = look % 2;
  auto* image = line.GetComponent<UI::Image>();
  if (!image) return;
  if (look < static_cast<int>(sprites.size())) image->sprite = sprites[look];
  if (look < static_cast<int>(colors.size())) image->color = colors[look];
}

void LibraryList::ShowEntries() {
  if (!data || !content || !linePrefab) return;
  GameObject& c = content->gameObject();
  recycled_ = c.GetComponent<UI::RecycledList>();
  if (!recycled_) recycled_ = &c.AddComponent<UI::RecycledList>();
  recycled_->line = linePrefab;
  recycled_->bind = [this](GameObject& o, int position) { Bind(o, position); };
  shownIndex_ = data->dataIndex;
  pictures_.Reset(data->data->entries.size());
  recycled_->SetCount(EntryCount());
  recycled_->Rebind();
  recycled_->Layout();
  ShowCount();
  refresh_ = true;
}

void LibraryList::ShowNewEntry() {
  if (!data || !content || !linePrefab || !recycled_) return;
  const int n = EntryCount();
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

const std::vector<LibraryLine*>& LibraryList::lines() const {
  lines_.clear();
  if (recycled_)
    for (GameObject* o : recycled_->shown())
      if (auto* line = o->GetComponent<LibraryLine>()) lines_.push_back(line);
  return lines_;
}

LibraryLine* LibraryList::LineOf(int index) const {
  for (LibraryLine* l : lines())
    if (l->index == index) return l;
  return nullptr;
}

void LibraryList::RefreshEntry(int index) {
  pictures_.Forget(index);
  if (LibraryLine* l = LineOf(index)) Fill(*l);
  refresh_ = true;
}

bool LibraryList::PlayerScrolling() const {
  return scroll_ && (scroll_->dragging() || scroll_->velocity() != 0.0f);
}

void LibraryList::OnScroll(Float2 position) {
  // Only the player's scrolling counts (a drag, or the coasting after one): the list also moves
  // when it grows or when an import brings its top into view, and that must not drop the entry
  // the import just selected. A scroll is measured from where it began, so a slow drag, whose
  // every step is small, clears the selection as surely as a quick one.
  if (!PlayerScrolling()) {
    scrollStart = position;
    return;
  }
  const Float2 d = position - scrollStart;
  if (glm::dot(d, d) <= kScrollClears) return;
  scrollStart = position;
  if (data) data->dataIndex = -1;
}

void LibraryList::LateUpdate() {
  // Once the player's scrolling comes to rest, the next one is measured from here.
  const bool scrolling = PlayerScrolling();
  if (scrollingBefore_ && !scrolling && scroll_)
    scrollStart = Float2(0.0f, scroll_->normalizedPosition());
  scrollingBefore_ = scrolling;

  const int selected = data ? data->dataIndex : -1;
  if (selected == shownIndex_ && !refresh_) return;
  ShowSelection(selected);
}

void LibraryList::ShowSelection(int selected) {
  refresh_ = false;
  shownIndex_ = selected;
  for (LibraryLine* l : lines()) {
    if (l->index == selected)
      l->Select();
    else
      l->Deselect();
  }
  if (selectedKey && data) {
    const LibraryEntry* entry = data->data->Entry(selected);
    selectedKey->text = entry ? entry->key : std::string();
  }
}

void LibraryList::ShowCount() {
  const int n = EntryCount();
  if (emptyHint) emptyHint->SetActive(n == 0);
  if (countText) countText->text = std::to_string(n) + " 幅";
}

int LibraryList::EntryCount() const {
  return data ? data->data->EntryCount() : 0;
}

void LibraryList::Tapped(int index) {
  if (!data) return;
  if (index == data->dataIndex) {
    if (startScene) startScene(LibraryLine::kPuzzleScene);
    return;
  }
  // The first tap tells how far the puzzle got; the second one starts it.
  const LibraryEntry* entry = data->data->Entry(index);
  if (tip && entry) tip->Show(LibraryLine::ProgressToast(*entry));
  data->dataIndex = index;
}
