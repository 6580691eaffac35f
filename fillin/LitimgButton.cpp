/*
 * Toggles a panel by the parity of cnt: odd means open, and Escape counts as a press only then.
 */
#include "fillin/LitimgButton.h"

#include "engine/Input.h"
#include "engine/ui/Image.h"
#include "fillin/TianbuAudioCtrl.h"

void LitimgButton::Start() {
  if (!image) image = GetComponent<UI::Image>();
  cnt = 0;
}

void LitimgButton::Update() {
  if (cnt % 2 == 0 || !Input::GetKeyDown(KeyCode::Escape)) return;
  Click();
  // Clears the key so that code polling Escape later in the frame does not act on the same press.
  Input::State().keyDown[static_cast<int>(KeyCode::Escape)] = false;
}

void LitimgButton::Click() {
  if (cnt % 2 == 1) {
    Close();
  } else {
    // cnt restarts here, so it stays at 1 or 2 after a press.
    cnt = 0;
    Open();
  }
  cnt = cnt + 1;
  if (TianbuAudioCtrl::Instance) TianbuAudioCtrl::Instance->PlayMove();
}

void LitimgButton::Open() {
  if (animator) animator->SetBool("show", true);
  if (image && on) image->sprite = on;
}

void LitimgButton::Close() {
  if (animator) animator->SetBool("show", false);
  if (image && off) image->sprite = off;
}
