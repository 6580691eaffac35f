// Shows and hides a help panel; the panel's buttons call it.
#pragma once

#include "engine/GameObject.h"

class HelpShow : public Component {
 public:
  GameObject* help = nullptr;
  void Show();
  void Hide();
};
