// Taking and restoring undo steps.
#include "draw/Revocation.h"

#include "core/StaticUtils.h"
#include "draw/Buket.h"
#include "draw/BumfsManage.h"
#include "draw/CellGeometry.h"
#include "draw/Eraser.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

void Revocation::Awake() {
  olds.SetMax(max);
}

void Revocation::Update() {
  if (!bumfs) return;
  if (me && can) {
    can = false;
    StaticUtils::DelayToDo(*this, 0.1f, [this] {
      me = false;
      can = true;
    });
    return;
  }
  if (Input::GetMouseButtonDown(0)) {
    if (!olds.empty() && isInvalid(olds.Newest(), bumfs->indexList)) {
      old.reset();
      return;
    }
    old = bumfs->indexList;
  }
  if (Input::GetMouseButtonUp(0) && old && !isInvalid(*old, bumfs->indexList)) Storage(*old);
}

void Revocation::Storage(const Grid2<int>& arr) {
  if (me) {
    me = false;
    Log::Info("撤回键回避");
    return;
  }
  if (olds.max() != max) olds.SetMax(max);
  olds.Push(arr);
}

void Revocation::Down() {
  me = true;
  if (olds.empty() || !bumfs || !bumfs->built()) return;
  if (buket && buket->on_off && buket->pause && brush) {
    // The flood would go on painting over the restored picture; opening the brush closes the
    // bucket and the flood stops at its next step.
    brush->Press();
  }
  const Grid2<int>& s = olds.Newest();
  for (int x = 0; x < board::kSize; ++x) {
    for (int y = 0; y < board::kSize; ++y) {
      if (s(x, y) == -1 && bumfs->indexList(x, y) != -1 && eraser) eraser->Scrape(x, y, 0.0f);
      bumfs->indexList(x, y) = s(x, y);
    }
  }
  olds.PopNewest();
  bumfs->SetColor();
  if (audioSource) audioSource->Play();
}
