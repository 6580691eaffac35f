// Building and extending the library list, its stripes and its selection.
#include "library/ScrollJigsaw.h"

#include "core/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "keys/KeyManager.h"
#include "library/ChatLinkListener.h"
#include "library/LineBest.h"
#include "library/SeletJigsawLine.h"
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
  const int n = static_cast<int>(data.jigsawData.size());
  const int stripe = (n - 1 - index) % 2;
  const bool done =
      index < static_cast<int>(data.completeness.size()) && data.completeness[index] >= 1000;
  return stripe + (done ? 2 : 0);
}

SeletJigsawLine* ScrollJigsaw::MakeLine(int index) {
  GameObject& object = Instantiate(jigsawLine, gameObject().scene(), &content->gameObject());
  object.name = "JigsawLine" + std::to_string(index);
  auto* line = object.GetComponent<SeletJigsawLine>();
  if (!line) line = &object.AddComponent<SeletJigsawLine>();
  line->index = index;
  if (auto* link = object.GetComponent<ChatLinkListener>()) link->Scroll = scroll_;
  Fill(*line);
  return line;
}

void ScrollJigsaw::Fill(SeletJigsawLine& line) {
  const DataManager& dm = *DataManager::Instance;
  const KeysData& data = *dm.data;
  const int i = line.index;
  if (i < 0 || i >= static_cast<int>(data.jigsawData.size())) return;
  if (!line.text) line.text = line.gameObject().GetComponentInChildren<UI::Text>();
  // Another player's name: markup inside it shows as typed.
  if (line.text) line.text->text = UI::Text::EscapeRichText(data.jigsawData[i].name);
  line.ShowProgress(i < static_cast<int>(data.completeness.size()) ? data.completeness[i] : 0);
  line.ShowJigsawProgress(
      i < static_cast<int>(data.jigsawCompleteness.size()) ? data.jigsawCompleteness[i] : 0);
  if (auto* best = line.GetComponent<LineBest>()) best->Show(puzzlebest::Of(data, i));
  if (line.picture) {
    const DecodedKey d = KeyManager::Decode(data.jigsawData[i].key);
    const auto& vessels = dm.colorsData->vessels;
    if (d.status == KeyManager::noError && d.map &&
        d.colorIndex < static_cast<int>(vessels.size())) {
      line.picture->picture = *d.map;
      line.picture->colors = vessels[d.colorIndex].colors;
    }
  }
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
  const int n = static_cast<int>(DataManager::Instance->data->jigsawData.size());
  lines_.reserve(n + 8);
  for (int i = n - 1; i >= 0; --i) {
    SeletJigsawLine* line = MakeLine(i);
    line->transform().SetAsLastSibling();
    lines_.push_back(line);
  }
  ShowCount();
  refresh_ = true;
}

void ScrollJigsaw::AddContent() {
  DataManager* dm = DataManager::Instance;
  if (!dm || !content || !jigsawLine) return;
  const int n = static_cast<int>(dm->data->jigsawData.size());
  if (n == 0) return;
  SeletJigsawLine* line = MakeLine(n - 1);
  line->transform().SetAsFirstSibling();
  lines_.insert(lines_.begin(), line);
  if (auto* b = line->GetComponent<UI::Button>()) b->Select();
  line->SetIndex();
  for (SeletJigsawLine* l : lines_)
    Stripe(*l);
  // The new line is on top: bring the top into view, and stop a flick still coasting so that
  // it does not scroll the new selection away.
  if (scroll_) scroll_->StopMovement();
  content->anchoredPosition.y = 0.0f;
  ShowCount();
  refresh_ = true;
}

void ScrollJigsaw::RefreshEntry(int index) {
  for (SeletJigsawLine* l : lines_)
    if (l->index == index) Fill(*l);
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
  for (SeletJigsawLine* l : lines_) {
    if (l->index == selected)
      l->Select();
    else
      l->Deselect();
  }
  if (selectedKey && DataManager::Instance) {
    const auto& entries = DataManager::Instance->data->jigsawData;
    const bool valid = selected >= 0 && selected < static_cast<int>(entries.size());
    selectedKey->text = valid ? entries[selected].key : std::string();
  }
}

void ScrollJigsaw::ShowCount() {
  const int n =
      DataManager::Instance ? static_cast<int>(DataManager::Instance->data->jigsawData.size()) : 0;
  if (emptyHint) emptyHint->SetActive(n == 0);
  if (countText) countText->text = std::to_string(n) + " 幅";
}
