// A one-of-many row of buttons (the swatches, the palette tabs): the selected one shows its
// selected look and cannot be pressed again; the others show their plain look and can.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

class ChoiceRow : public Component {
 public:
  std::vector<UI::Button*> buttons;
  std::vector<const Sprite*> onSprites;
  std::vector<const Sprite*> offSprites;

  void Open(int index);
  // The one Open marked last, or -1.
  int selected() const { return selected_; }

 private:
  int selected_ = -1;
};
