// Starting a puzzle on the selected library entry.
#include "library/StartJigsaw.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/ui/Button.h"
#include "scenes/LoadScene.h"

void StartJigsaw::Start() {
  // -1 means nothing is selected, so a choice left from before cannot enable the button; Open
  // waits for an index of 0 or more.
  if (DataManager::Instance) DataManager::Instance->dataIndex = -1;
  if (!button) button = GetComponent<UI::Button>();
  if (button) button->interactable = false;
  StartRoutine(Open());
}

Routine StartJigsaw::Open() {
  for (;;) {
    // Waits before the first check too, so the button stays off at least until this frame ends.
    co_await EndOfFrame();
    if (DataManager::Instance && DataManager::Instance->dataIndex >= 0) break;
  }
  if (button) button->interactable = true;
}

void StartJigsaw::Clike() {
  DataManager* dm = DataManager::Instance;
  if (!dm) return;
  if (dm->dataIndex < 0) {
    if (tip) tip->Show("先在列表里点选一幅画");
    return;
  }
  if (LoadScene::Instance) LoadScene::Instance->StartLoad(sceneName);
}
