// A pair of buttons where choosing one locks the other for good (a one-time choice between
// two).
#pragma once

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

class OneTimeChoice : public Component {
 public:
  UI::Button* first = nullptr;
  const Sprite* firstChosen = nullptr;
  const Sprite* firstLocked = nullptr;
  UI::Button* second = nullptr;
  const Sprite* secondChosen = nullptr;
  const Sprite* secondLocked = nullptr;

  void ChooseFirst();
  void ChooseSecond();
};
