// The four operation buttons (add the steps, subtract them, flip the signs, zero) and the one
// chosen.
#pragma once

#include <array>

#include "engine/GameObject.h"
#include "jigsaw/ColourRules.h"

namespace UI {
class Image;
}

class OperationPanel : public Component {
 public:
  // The buttons' faces in operation order, and their looks chosen and not.
  std::array<UI::Image*, 4> faces{};
  Rgba chosen{1.0f};
  Rgba other{1.0f};

  void Start() override;
  // 0..3; anything else is ignored.
  void Choose(int x);
  colour::Operation current() const { return remembered_; }

 private:
  void Refresh();
  // Kept for the whole run: the puzzle opens with the last operation chosen.
  static colour::Operation remembered_;
};
