#include "scenes/HelpShow.h"

#include "engine/Input.h"

void HelpShow::Show() {
  if (help) help->SetActive(true);
}

void HelpShow::Hide() {
  if (help) help->SetActive(false);
}

void HelpShow::Update() {
  if (!help || !help->activeInHierarchy() || !Input::GetKeyDown(KeyCode::Escape)) return;
  Hide();
  // Taken: the back button, later in this frame, finds no back key.
  Input::State().keyDown[static_cast<int>(KeyCode::Escape)] = false;
}
