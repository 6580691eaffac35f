// Keeps the way into the puzzle library hidden until the player has saved a drawing, and a small
// helper that makes a set of buttons pressable at once.
#pragma once

#include <vector>

#include "engine/GameObject.h"

namespace UI {
class Button;
}
struct LibraryRecord;

class LibraryLock : public Component {
 public:
  // The library record, read when the scene starts (it may still be loading while the scene is
  // built).
  const LibraryRecord* data = nullptr;
  GameObject* way = nullptr;
  // What stands in the way's place while it is hidden (optional): shown exactly while `way` is
  // hidden, so the screen never shows both or neither, however the scene was reached.
  GameObject* lockedHint = nullptr;
  void Start() override;
};

class UnlockButtons : public Component {
 public:
  std::vector<UI::Button*> buttons;
  void Unlock();
};
