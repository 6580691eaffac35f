// A closing tip: a press shows it for 5 seconds and puts a prepared text on the clipboard (the
// menu's invitation with the player's latest key, ready to paste to a friend). A second press
// within the 5 seconds starts them again.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Routine.h"

class InviteTip : public Component {
 public:
  GameObject* text = nullptr;
  std::string inviteText;

  void Start() override;
  void Show();

 private:
  Routine HideLater();
};
