#include "scenes/PanelToggle.h"

#include "engine/Input.h"

void PanelToggle::Show() {
  if (panel) panel->SetActive(true);
}

void PanelToggle::Hide() {
  if (panel) panel->SetActive(false);
}

void PanelToggle::Update() {
  if (!panel || !panel->activeInHierarchy() || !Input::GetKeyDown(KeyCode::Escape)) return;
  Hide();
  // Taken: the back button, later in this frame, finds no back key.
  Input::State().keyDown[static_cast<int>(KeyCode::Escape)] = false;
}
