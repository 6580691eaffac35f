// Starting a puzzle on the selected library entry.
#include "library/PuzzleStartButton.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/ui/Button.h"

void PuzzleStartButton::Start() {
  // An index left over from before would otherwise end Open's wait in the first frame.
  if (data) data->dataIndex = -1;
  if (!button) button = GetComponent<UI::Button>();
  if (button) button->interactable = false;
  StartRoutine(Open());
}

Routine PuzzleStartButton::Open() {
  for (;;) {
    co_await EndOfFrame();
    if (data && data->dataIndex >= 0) break;
  }
  if (button) button->interactable = true;
}

void PuzzleStartButton::Press() {
  if (!data) return;
  // Open runs once and never disables the button again, so a press can still come after scrolling
  // has cleared the selection to -1.
  if (data->dataIndex < 0) {
    if (tip) tip->Show("先在列表里点选一幅画");
    return;
  }
  if (startScene) startScene(sceneName);
}
