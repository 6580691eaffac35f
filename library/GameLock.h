// Keeps the way into the puzzle library hidden until the player has saved a drawing, and a small
// helper that makes a set of buttons pressable at once.
#pragma once

#include <vector>

#include "engine/GameObject.h"

namespace UI {
class Button;
}

class GameLock : public Component {
 public:
  GameObject* jigsaw = nullptr;
  // What stands in the way's place while it is hidden (optional): shown exactly while `jigsaw`
  // is hidden, so the screen never shows both or neither, however the scene was reached.
  GameObject* lockedHint = nullptr;
  void Start() override;
};

class UnlockButtons : public Component {
 public:
  std::vector<UI::Button*> buttons;
  void Unlock();
};
