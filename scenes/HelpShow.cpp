#include "scenes/HelpShow.h"

void HelpShow::Show() {
  if (help) help->SetActive(true);
}

void HelpShow::Hide() {
  if (help) help->SetActive(false);
}
