// Opening a drawing from the bank.
#include "draw/BankLine.h"

#include "core/DataManager.h"
#include "engine/Log.h"
#include "scenes/LoadScene.h"

void BankLine::Open() {
  if (!DataManager::Instance || !LoadScene::Instance) {
    Log::Error("BankLine: the data manager or the scene loader is missing");
    return;
  }
  // Set before the load starts, so the chosen index is already in place for the new scene; -1
  // passes unchecked.
  DataManager::Instance->dataIndex = index;
  LoadScene::Instance->StartLoad("Draw");
}
