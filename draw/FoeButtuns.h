// A pair of buttons where choosing one locks the other for good (a one-time choice between
// two).
#pragma once

#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"

class FoeButtuns : public Component {
 public:
  UI::Button* A = nullptr;
  const Sprite* AOpen = nullptr;
  const Sprite* AClose = nullptr;
  UI::Button* B = nullptr;
  const Sprite* BOpen = nullptr;
  const Sprite* BClose = nullptr;

  void OpenA();
  void OpenB();
};
