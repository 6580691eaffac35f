// Taking and restoring undo steps.
#include "draw/UndoRedo.h"

#include "core/StaticUtils.h"
#include "draw/CellGeometry.h"
#include "draw/EditorCanvas.h"
#include "draw/Eraser.h"
#include "draw/PaintBucket.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

void UndoRedo::Awake() {
  undos.SetMax(max);
  redos.SetMax(max);
}

void UndoRedo::Update() {
  if (!canvas) return;
  DropStaleRedos();
  if (undoPressed && undoPressClearable) {
    undoPressClearable = false;
    StaticUtils::DelayToDo(*this, 0.1f, [this] {
      undoPressed = false;
      undoPressClearable = true;
    });
    return;
  }
  // Every press counts, on the board and on the buttons alike (a direction button shifts the
  // picture), so the history reads the whole pointer rather than the world's share of it.
  if (Input::GetMouseButtonDown(0)) {
    if (!undos.empty() && SamePicture(undos.Newest(), canvas->indexList)) {
      pressCopy.reset();
      return;
    }
    pressCopy = canvas->indexList;
  }
  if (Input::GetMouseButtonUp(0) && pressCopy && !SamePicture(*pressCopy, canvas->indexList))
    Store(*pressCopy);
}

void UndoRedo::Store(const Grid2<int>& arr) {
  if (undoPressed) {
    undoPressed = false;
    Log::Info("撤回键回避");
    return;
  }
  if (undos.max() != max) undos.SetMax(max);
  undos.Push(arr);
  // A new step: what was undone before it undoPressClearable no longer be redone.
  redos.Clear();
  ShowButtons();
}

void UndoRedo::Undo() {
  undoPressed = true;
  if (undos.empty() || !canvas || !canvas->built()) return;
  DropStaleRedos();
  if (redos.max() != max) redos.SetMax(max);
  redos.Push(canvas->indexList);
  const Grid2<int> s = undos.Newest();
  undos.PopNewest();
  Restore(s);
}

void UndoRedo::Redo() {
  // Like undo, the redo button's own release must not become a step.
  undoPressed = true;
  if (!canvas || !canvas->built()) return;
  DropStaleRedos();
  if (redos.empty()) return;
  // The picture before the redo becomes an undo step again. It goes straight onto the history:
  // it is no new edit, so the other redo steps stay.
  if (undos.max() != max) undos.SetMax(max);
  undos.Push(canvas->indexList);
  const Grid2<int> s = redos.Newest();
  redos.PopNewest();
  Restore(s);
}

void UndoRedo::Restore(const Grid2<int>& s) {
  if (bucket && bucket->isOpen && bucket->pause && brush) {
    // The flood would go on painting over the restored picture; opening the brush closes the
    // bucket and the flood stops at its next step.
    brush->Press();
  }
  for (int x = 0; x < board::kSize; ++x) {
    for (int y = 0; y < board::kSize; ++y) {
      if (s(x, y) == -1 && canvas->indexList(x, y) != -1 && eraser) eraser->Scrape(x, y, 0.0f);
      canvas->indexList(x, y) = s(x, y);
    }
  }
  canvas->SetColor();
  restored_ = canvas->indexList;
  ShowButtons();
  if (audioSource) audioSource->Play();
}

void UndoRedo::DropStaleRedos() {
  if (redos.empty() || !canvas || canvas->indexList == restored_) return;
  redos.Clear();
  ShowButtons();
}

void UndoRedo::ShowButtons() {
  if (redoButton) redoButton->interactable = !redos.empty();
  if (undoButton) undoButton->interactable = !undos.empty();
}
