// One step control: a plus and a minus button making a three-way switch of -1, 0 and +1, with
// at most one of them lit.
#pragma once

#include "engine/GameObject.h"

namespace UI {
class Button;
}

class AddOrSubButton : public Component {
 public:
  int AddOrSubOrZero = 0;
  UI::Button* Add = nullptr;
  UI::Button* Sub = nullptr;

  void Start() override;
  // x >= 1 is a press of plus, anything else a press of minus.
  void SetValue(int x);
  void Refresh();
};
