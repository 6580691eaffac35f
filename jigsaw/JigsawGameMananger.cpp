#include "jigsaw/JigsawGameMananger.h"

#include "core/DataManager.h"
#include "core/PuzzleBest.h"
#include "core/ShowTip.h"
#include "core/StaticUtils.h"
#include "engine/WorldPointer.h"
#include "jigsaw/BlockManager.h"
#include "jigsaw/ChangeBlockManager.h"
#include "jigsaw/JigsawGameData.h"
#include "jigsaw/JigsawShape.h"
#include "jigsaw/TetrisManager.h"
#include "scenes/LoadScene.h"

void JigsawGameMananger::Awake() {
  if (!gamedata || !tetrisCtrl || !blockCtrl || !changeCtrl) return;
  tetrisCtrl->Initialize();
  gamedata->Initialize(tetrisCtrl->CatalogueShapes());
  playable_ = blockCtrl->Initialize(&problem_);
  changeCtrl->Initialize();
}

void JigsawGameMananger::Start() {
  old = now = death;
  if (!playable_) {
    // A key that no longer decodes, or names a palette this game lacks: nothing to play, and
    // nothing of the entry is touched.
    if (tip) tip->Show(problem_);
    StaticUtils::DelayToDo(*this, 1.5f, [this] {
      if (LoadScene::Instance) LoadScene::Instance->StartLoad(backScene);
    });
    return;
  }
  tetrisCtrl->Creat();
  blockCtrl->Creat();
  changeCtrl->Creat();
  // A fresh board counts its releases toward the entry's best from none.
  if (DataManager* dm = DataManager::Instance)
    puzzlebest::ColourClassStarted(*dm->data, dm->dataIndex, gamedata->isNew);
  if (!gamedata->SaveData()) {
    if (tip) tip->Show("存档失败：这块拼板没有保存下来");
  } else if (gamedata->isNew && tip) {
    // A first visit: how to begin.
    tip->Show("在画板上拖动手指，圈出一片格子");
  }
}

Int2 JigsawGameMananger::GetMousePositon() const {
  return jigsaw::CellAtWorld(WorldPointer::Position());
}

void JigsawGameMananger::Update() {
  if (!playable_) return;
  if (WorldPointer::Down()) {
    old = GetMousePositon();
  } else if (WorldPointer::Up()) {
    JigsawShape::CloseShape();
    old = now = death;
  } else if (WorldPointer::Held()) {
    if (old == death) {
      old = GetMousePositon();
      return;
    }
    const Int2 p = GetMousePositon();
    if (p != now) {
      now = p;
      if (p != death && now != old) JigsawShape::ShowShape(old, now);
    }
  }
}
