/*
 * Reveals a tip object for five seconds and fills the clipboard; showing it again restarts the
 * countdown.
 */
#include "scenes/EndTextTip.h"

#include "engine/Clipboard.h"

void EndTextTip::Start() {
  if (text) text->SetActive(false);
}

void EndTextTip::EndShow() {
  StopAllRoutines();
  if (text) text->SetActive(true);
  Clipboard::SetText(baiduyun);
  StartRoutine(HideLater());
}

Routine EndTextTip::HideLater() {
  co_await Wait(5.0f);
  if (text) text->SetActive(false);
}
