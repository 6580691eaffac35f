// Opening a drawing from the bank.
#include "draw/GoDrawLine.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "scenes/LoadScene.h"

// Records which drawing to open, then loads the editor scene.
void GoDrawLine::Down() {
  if (!DataManager::Instance || !LoadScene::Instance) {
    Log::Error("GoDrawLine: the data manager or the scene loader is missing");
    return;
  }
  // Set before the load: saving and the unsaved-changes check read this index.
  DataManager::Instance->dataIndex = index;
  LoadScene::Instance->StartLoad("Draw");
}
