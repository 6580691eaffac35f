// The button that opens and closes the panel with the little picture: presses alternate open,
// close, open, starting with open.
#pragma once

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace UI {
class Image;
}
class FillInSounds;

class PictureButton : public Component {
 public:
  Animator* animator = nullptr;  // its bool "show" opens the panel
  const Sprite* on = nullptr;
  const Sprite* off = nullptr;
  UI::Image* image = nullptr;
  FillInSounds* sounds = nullptr;
  int presses = 0;  // since the panel was last opened from closed

  void Start() override;
  // The back key closes the open panel and is taken, so the screen's back button (made after
  // this button, so updated later in the frame) stays where it is.
  void Update() override;
  void Click();

 private:
  void Open();
  void Close();
};
