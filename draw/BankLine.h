// One line of the drawing bank: opens its drawing in the editor. The "new picture" line has
// index -1, which the editor turns into the slot its first save appends.
#pragma once

#include "engine/GameObject.h"

class BankLine : public Component {
 public:
  int index = -1;

  // The line's press action.
  void Open();
};
