// One step control: a plus and a minus button making a three-way switch of -1, 0 and +1, with
// at most one of them lit. It starts at 0 at every visit.
#pragma once

#include "engine/GameObject.h"

namespace UI {
class Button;
class Text;
}  // namespace UI

class StepControl : public Component {
 public:
  UI::Button* plus = nullptr;
  UI::Button* minus = nullptr;
  // The chosen step as a number ("+1", "0", "−1"), beside the value's name.
  UI::Text* value = nullptr;

  void Start() override;
  // x >= 1 is a press of plus, anything else a press of minus.
  void Press(int x);
  int step() const { return step_; }

 private:
  void Refresh();
  int step_ = 0;
};
