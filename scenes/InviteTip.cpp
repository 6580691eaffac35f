/*
 * Shows the tip and restarts its hide routine on each press, so an older wait cannot hide it
 * early.
 */
#include "scenes/InviteTip.h"

#include "engine/Clipboard.h"

void InviteTip::Start() {
  if (text) text->SetActive(false);
}

void InviteTip::Show() {
  StopAllRoutines();
  if (text) text->SetActive(true);
  Clipboard::SetText(inviteText);
  StartRoutine(HideLater());
}

Routine InviteTip::HideLater() {
  co_await Wait(5.0f);
  if (text) text->SetActive(false);
}
