// Why the pieces are not complete yet, shown on the board while the player asks for it (a tap
// on the completeness pill): on every incomplete piece a coral ring round each cell that is not
// in the class the piece comes closest to, and a honey dot on each cell of another piece beside
// it that has that class. The marks are made once; showing them only places them.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "jigsaw/ColourGame.h"

class SpriteRenderer;

class FaultMarks : public Component {
 public:
  // One ring and one dot per board cell, made by the scene.
  std::vector<SpriteRenderer*> rings;
  std::vector<SpriteRenderer*> dots;

  bool shown() const { return shown_; }
  // Marks the faults of `game`'s incomplete pieces, or clears every mark.
  void Show(const colour::Game& game);
  void Hide();
  // How many cells carry a ring and a dot now.
  int ringCount() const { return ringCount_; }
  int dotCount() const { return dotCount_; }

 private:
  bool shown_ = false;
  int ringCount_ = 0;
  int dotCount_ = 0;
};
