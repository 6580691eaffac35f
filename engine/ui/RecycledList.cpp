// Binding the pool of a recycled list to the places in view.
#include "engine/ui/RecycledList.h"

#include <algorithm>
#include <cmath>

#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void RecycledList::SetCount(int count) {
  count_ = std::max(count, 0);
  Resize();
}

GameObject& RecycledList::MakeLine() {
  GameObject& o = Instantiate(line, gameObject().scene(), &gameObject());
  if (lineHeight_ <= 0.0f) lineHeight_ = RectTransform::Of(o).sizeDelta.y;
  pool_.push_back(Slot{&o, -1});
  o.SetActive(false);
  return o;
}

float RecycledList::StackLeading() {
  float y = padding.top;
  int placed = 0;
  for (Transform* t : transform().children()) {
    GameObject& child = t->gameObject();
    if (!child.activeSelf() || child.destroyed()) continue;
    const bool pooled =
        std::any_of(pool_.begin(), pool_.end(), [&](const Slot& s) { return s.object == &child; });
    RectTransform* rt = RectTransform::On(child);
    if (pooled || !rt) continue;
    if (placed++ > 0) y += spacing;
    const float h = rt->sizeDelta.y;
    rt->anchorMin = Float2(0.0f, 1.0f);
    rt->anchorMax = Float2(1.0f, 1.0f);
    rt->anchoredPosition = Float2(padding.left * (1.0f - rt->pivot.x) - padding.right * rt->pivot.x,
                                  -y - h * (1.0f - rt->pivot.y));
    rt->sizeDelta.x = -(padding.left + padding.right);
    y += h;
  }
  firstTop_ = y + (placed > 0 ? spacing : 0.0f);
  return y;
}

void RecycledList::Resize() {
  RectTransform* own = RectTransform::On(gameObject());
  if (count_ > 0 && lineHeight_ <= 0.0f && line) MakeLine();
  const float leadingEnd = StackLeading();
  const float end =
      count_ > 0 ? firstTop_ + count_ * lineHeight_ + (count_ - 1) * spacing : leadingEnd;
  if (own && own->anchorMin.y == own->anchorMax.y) own->sizeDelta.y = end + padding.bottom;
}

void RecycledList::Place(Slot& slot, int position) {
  GameObject& o = *slot.object;
  // The line the player selected is no longer the same line once it shows another place.
  if (slot.position != position && EventSystem::currentSelectedGameObject() == &o)
    EventSystem::SetSelectedGameObject(nullptr);
  slot.position = position;
  if (RectTransform* rt = RectTransform::On(o)) {
    rt->anchorMin = Float2(0.0f, 1.0f);
    rt->anchorMax = Float2(1.0f, 1.0f);
    rt->sizeDelta = Float2(-(padding.left + padding.right), lineHeight_);
    rt->anchoredPosition = Float2(padding.left * (1.0f - rt->pivot.x) - padding.right * rt->pivot.x,
                                  -TopOf(position) - lineHeight_ * (1.0f - rt->pivot.y));
  }
  if (!o.activeSelf()) o.SetActive(true);
  if (bind) bind(o, position);
}

void RecycledList::Layout() {
  Resize();
  RectTransform* own = RectTransform::On(gameObject());
  const Transform* parent = transform().parent();
  RectTransform* view = viewport ? viewport
                        : parent ? RectTransform::On(parent->gameObject())
                                 : nullptr;
  int first = 0, last = -1;
  if (own && view && count_ > 0 && lineHeight_ > 0.0f) {
    float sf = 1.0f;
    const RectLayout content = RectTransform::LayoutOf(gameObject(), sf);
    const RectLayout window = RectTransform::LayoutOf(view->gameObject(), sf);
    const float scale = std::fabs(content.scale.y) > 1e-6f ? content.scale.y : 1.0f;
    // The window's top and bottom edges, measured down from the content's top.
    const float from = (content.rect.yMax() - window.rect.yMax()) / scale;
    const float to = (content.rect.yMax() - window.rect.y) / scale;
    const float pitch = lineHeight_ + spacing;
    first = std::max(0, static_cast<int>(std::floor((from - firstTop_ - lineHeight_) / pitch)) + 1);
    last = std::min(count_ - 1, static_cast<int>(std::floor((to - firstTop_) / pitch)));
  }

  // Lines whose place left the window are free for the places that came in.
  for (Slot& s : pool_)
    if (s.position < first || s.position > last) s.position = -1;
  const bool rebind = rebindAll_;
  rebindAll_ = false;
  for (int p = first; p <= last; ++p) {
    auto have =
        std::find_if(pool_.begin(), pool_.end(), [&](const Slot& s) { return s.position == p; });
    if (have != pool_.end()) {
      if (rebind) Place(*have, p);
      continue;
    }
    auto free =
        std::find_if(pool_.begin(), pool_.end(), [](const Slot& s) { return s.position < 0; });
    if (free == pool_.end()) {
      MakeLine();
      free = pool_.end() - 1;
    }
    Place(*free, p);
  }
  // Free lines are switched off, so they neither draw nor build text; but not while the finger
  // is down, as the line it pressed may be among them and switching it off would end its drag.
  const bool fingerDown = Input::State().pointerHeld;
  for (Slot& s : pool_)
    if (s.position < 0 && s.object->activeSelf() && !fingerDown) s.object->SetActive(false);

  // The content's children follow the places, top first, after the leading children.
  std::sort(pool_.begin(), pool_.end(), [](const Slot& a, const Slot& b) {
    if ((a.position < 0) != (b.position < 0)) return b.position < 0;
    return a.position < b.position;
  });
  shown_.clear();
  const int leading = transform().childCount() - static_cast<int>(pool_.size());
  for (size_t k = 0; k < pool_.size(); ++k) {
    Transform& t = pool_[k].object->transform;
    const int want = leading + static_cast<int>(k);
    if (transform().GetChild(want) != &t) t.SetSiblingIndex(want);
    if (pool_[k].position >= 0) shown_.push_back(pool_[k].object);
  }
}

GameObject* RecycledList::LineAt(int position) const {
  for (const Slot& s : pool_)
    if (s.position == position && position >= 0) return s.object;
  return nullptr;
}

int RecycledList::PositionOf(const GameObject& object) const {
  for (const Slot& s : pool_)
    if (s.object == &object) return s.position;
  return -1;
}

}  // namespace UI
