// A long vertical list that keeps only the lines on screen: the content is as tall as every
// line stacked, but a small pool of line objects follows the scroll position, each bound to the
// entry at its place as it comes into view, so a list of ten thousand costs what ten cost.
// Children of the content that are not pool lines (a "new picture" line above the rest) are
// stacked first, in child order; the pool lines follow them, top first in child order too.
#pragma once

#include <functional>
#include <vector>

#include "engine/Scene.h"
#include "engine/UpdateOrder.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace UI {

class RectTransform;

class RecycledList : public Component {
 public:
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::RecycledLines;

  // The template of one line; every line takes the height of the first one made.
  Prefab line;
  RectOffset padding;
  float spacing = 0.0f;
  // The visible window; the content's parent when unset.
  RectTransform* viewport = nullptr;
  // Fills a line for the place it now stands at (0 = the first pool line, on top).
  std::function<void(GameObject& line, int position)> bind;

  // The number of places; the content takes its new height at once.
  void SetCount(int count);
  int count() const { return count_; }
  // Binds every shown line again at the next layout (the entries behind the places changed).
  void Rebind() { rebindAll_ = true; }
  // Places the leading children, picks the places in view and binds the lines that moved to a
  // new place; runs by itself every frame after the scroll views.
  void Layout();
  void LateUpdate() override { Layout(); }

  // The lines now shown, top to bottom.
  const std::vector<GameObject*>& shown() const { return shown_; }
  // The line at a place, or null when that place is out of view.
  GameObject* LineAt(int position) const;
  // The place a shown line stands at, or -1.
  int PositionOf(const GameObject& object) const;
  // The top of a place, measured down from the content's top edge, in its own units.
  float TopOf(int position) const { return firstTop_ + position * (lineHeight_ + spacing); }
  float lineHeight() const { return lineHeight_; }

 private:
  struct Slot {
    GameObject* object = nullptr;
    int position = -1;  // -1: parked (switched off)
  };
  GameObject& MakeLine();
  void Place(Slot& slot, int position);
  float StackLeading();
  void Resize();

  std::vector<Slot> pool_;
  std::vector<GameObject*> shown_;
  std::vector<int> wanted_;
  int count_ = 0;
  float lineHeight_ = 0.0f;
  float firstTop_ = 0.0f;
  bool rebindAll_ = false;
};

}  // namespace UI
