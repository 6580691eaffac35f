/*
 * Opens and closes the picture panel by the parity of presses, changing the animator's flag, the
 * button's sprite and playing a step sound together.
 */
#include "fillin/PictureButton.h"

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "fillin/FillInSounds.h"

void PictureButton::Start() {
  if (!image) image = GetComponent<UI::Image>();
  presses = 0;
}

void PictureButton::Update() {
  if (presses % 2 == 0 || !Input::GetKeyDown(KeyCode::Escape)) return;
  Click();
  Input::State().keyDown[static_cast<int>(KeyCode::Escape)] = false;
}

void PictureButton::Click() {
  if (presses % 2 == 1) {
    Close();
  } else {
    // Going from 2 back to 0 makes the increment below give 1, the open state that Update tests
    // for.
    presses = 0;
    Open();
  }
  presses = presses + 1;
  if (sounds) sounds->PlayStep();
}

void PictureButton::Open() {
  if (animator) animator->SetBool("show", true);
  if (image && on) image->sprite = on;
}

void PictureButton::Close() {
  if (animator) animator->SetBool("show", false);
  if (image && off) image->sprite = off;
}
