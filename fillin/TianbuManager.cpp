/*
 * Runs the puzzle scene from start to finish. Start first asks the colours whether the entry's
 * picture can be shown; if not, it reports why and leads back, and if so it initialises the parts
 * in turn and begins play or the closing sequence. Both the way back and the closing sequence run
 * on delayed actions tied to this component.
 */
#include "fillin/TianbuManager.h"

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "fillin/FenshuTimeText.h"
#include "fillin/PintuBlockCtrl.h"
#include "fillin/PintuColorCtrl.h"
#include "fillin/PintuData.h"
#include "fillin/PintuGameCtrl.h"
#include "fillin/TianbuAudioCtrl.h"
#include "scenes/LoadScene.h"

TianbuManager* TianbuManager::Instance = nullptr;

void TianbuManager::Start() {
  Instance = this;
  DataManager& dm = *DataManager::Instance;
  const bool entry = dm.dataIndex >= 0 && dm.dataIndex < dm.data->EntryCount();
  // The key is read before anything else: a board is never built from a key that no longer
  // gives a picture (a damaged save file) or from a palette this game lacks.
  const std::string status = entry ? color->Init() : std::string("还未选择目标");
  // "no" is the go-ahead from Init; any other text is the message shown to the player.
  if (status != "no") {
    Log::Error("Pintu: entry " + std::to_string(dm.dataIndex) + " cannot be played: " + status);
    if (ShowTip::Instance) ShowTip::Instance->Show(status);
    pintu->gameEnd = true;
    fenshu->index = -1;
    StaticUtils::DelayToDo(*this, 1.5f, [this] {
      if (LoadScene::Instance) LoadScene::Instance->StartLoad(backScene);
    });
    // Leaves playable_ false and the record, label, board and input without their Init calls.
    return;
  }
  playable_ = true;
  data->Init();
  fenshu->Init();
  blockCtrl->Init();
  pintu->Init();
  // A restored board may already be complete, so opening it goes straight to the closing sequence.
  if (pintu->gameEnd)
    PintuEnd();
  else
    pintu->InsertBlock();
  if (data->isNew) data->Save();
}

void TianbuManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TianbuManager::PintuEnd() {
  Log::Info("拼图结束");
  StaticUtils::DelayToDo(*this, 0.6f, [] {
    if (TianbuAudioCtrl::Instance) TianbuAudioCtrl::Instance->PlayerPintuEnd();
  });
  StaticUtils::DelayToDo(*this, 1.6f, [] {
    if (LoadScene::Instance) LoadScene::Instance->PlayAnim();
  });
  StaticUtils::DelayToDo(*this, 2.1f, [this] {
    if (!pintuEndTip) return;
    std::string before = pintuEndTip->text;
    pintuEndTip->text = "未完待续...";
    // The old text is captured by value because this inner action runs after the outer one has
    // returned.
    StaticUtils::DelayToDo(*this, 3.0f, [this, before] {
      if (pintuEndTip) pintuEndTip->text = before;
    });
  });
}
