// The best results on a library line: a small gold pill at the line's top right, "最佳 03:12"
// for the fill-in puzzle and "最少 12 次" for the colour-class puzzle, one above the other when
// the entry has both. It shows only once the
// entry has a best, and steps aside while the line is selected, whose "tap again" hint stands
// in the same place.
#pragma once

#include "core/PuzzleBest.h"
#include "engine/GameObject.h"

namespace UI {
class Text;
}

class LineBest : public Component {
 public:
  GameObject* pill = nullptr;
  UI::Text* text = nullptr;
  // With both bests the pill grows downwards to hold them on two lines, so it never reaches
  // into the name beside it.
  float oneLineHeight = 54.0f;
  float twoLineHeight = 84.0f;
  // The line's selected look; while it shows, the pill does not.
  GameObject* highlight = nullptr;

  // The list calls this whenever the line is given an entry.
  void Show(const PuzzleBest& best);
  void LateUpdate() override;

 private:
  bool has_ = false;
};
