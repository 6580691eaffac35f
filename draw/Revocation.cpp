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
  redos.SetMax(max);
}

void Revocation::Update() {
  if (!bumfs) return;
  DropStaleRedos();
  if (me && can) {
    can = false;
    StaticUtils::DelayToDo(*this, 0.1f, [this] {
      me = false;
      can = true;
    });
    return;
  }
  // Every press counts, on the board and on the buttons alike (a direction button shifts the
  // picture), so the history reads the whole pointer rather than the world's share of it.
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
  // A new step: what was undone before it can no longer be redone.
  redos.Clear();
  ShowButtons();
}

void Revocation::Down() {
  me = true;
  if (olds.empty() || !bumfs || !bumfs->built()) return;
  DropStaleRedos();
  if (redos.max() != max) redos.SetMax(max);
  redos.Push(bumfs->indexList);
  const Grid2<int> s = olds.Newest();
  olds.PopNewest();
  Restore(s);
}

void Revocation::Redo() {
  // Like undo, the redo button's own release must not become a step.
  me = true;
  if (!bumfs || !bumfs->built()) return;
  DropStaleRedos();
  if (redos.empty()) return;
  // The picture before the redo becomes an undo step again. It goes straight onto the history:
  // it is no new edit, so the other redo steps stay.
  if (olds.max() != max) olds.SetMax(max);
  olds.Push(bumfs->indexList);
  const Grid2<int> s = redos.Newest();
  redos.PopNewest();
  Restore(s);
}

void Revocation::Restore(const Grid2<int>& s) {
  if (buket && buket->on_off && buket->pause && brush) {
    // The flood would go on painting over the restored picture; opening the brush closes the
    // bucket and the flood stops at its next step.
    brush->Press();
  }
  for (int x = 0; x < board::kSize; ++x) {
    for (int y = 0; y < board::kSize; ++y) {
      if (s(x, y) == -1 && bumfs->indexList(x, y) != -1 && eraser) eraser->Scrape(x, y, 0.0f);
      bumfs->indexList(x, y) = s(x, y);
    }
  }
  bumfs->SetColor();
  restored_ = bumfs->indexList;
  ShowButtons();
  if (audioSource) audioSource->Play();
}

void Revocation::DropStaleRedos() {
  if (redos.empty() || !bumfs || bumfs->indexList == restored_) return;
  redos.Clear();
  ShowButtons();
}

void Revocation::ShowButtons() {
  if (redoButton) redoButton->interactable = !redos.empty();
  if (undoButton) undoButton->interactable = !olds.empty();
}
