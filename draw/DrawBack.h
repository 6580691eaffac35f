// The editor's leave button: announces the return, and two seconds later (while the player may
// still paint and save) goes back to the drawing bank. The device's back key presses it too.
#pragma once

#include "engine/GameObject.h"

namespace UI {
class Text;
}

class DrawBack : public Component {
 public:
  UI::Text* tip = nullptr;

  // The leave button's press action.
  void Back();
};
