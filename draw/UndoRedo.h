// The undo history. It watches the finger rather than the tools: at every press it copies the
// picture, and at the release it keeps that copy as a step when the picture changed meanwhile,
// so any edit from a press to its release (a stroke, a fill, a shift) is exactly one step. Up to
// ten steps are kept. Redo puts back, one step per press, what undo took away, and only while
// the picture is still the one the last undo or redo left: any edit after it clears the redo
// steps.
#pragma once

#include <optional>

#include "draw/UndoHistory.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class EditorCanvas;
class PaintBucket;
class Eraser;
namespace UI {
class Button;
}

class UndoRedo : public Component {
 public:
  // Between the bucket and the eraser; see their comments.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::EditHistory;

  EditorCanvas* canvas = nullptr;
  Eraser* eraser = nullptr;
  UndoHistory undos;
  std::optional<Grid2<int>> pressCopy;
  int max = 9;
  bool undoPressClearable = true;
  PaintBucket* bucket = nullptr;
  // The brush tool's button, pressed when undo interrupts a flood.
  UI::Button* brush = nullptr;
  // Set by an undo press: the snapshot its own release would offer is dropped.
  bool undoPressed = false;
  AudioSource* audioSource = nullptr;
  // The pictures undo took away, newest last. Undo and redo move one picture between `undos` and
  // `redos`, and an edit empties `redos`, so together they never hold more than the ten steps.
  UndoHistory redos;
  // Shown dimmed while there is nothing to redo, and undo while there is nothing to undo.
  UI::Button* redoButton = nullptr;
  UI::Button* undoButton = nullptr;

  void Awake() override;
  void Start() override { ShowButtons(); }
  void Update() override;
  // The undo button's press action.
  void Undo();
  // The redo button's press action.
  void Redo();
  void Store(const Grid2<int>& arr);
  static bool SamePicture(const Grid2<int>& arr1, const Grid2<int>& arr2) {
    return ::SamePicture(arr1, arr2);
  }

 private:
  // Stops a running flood (it would paint over the restored picture), puts `s` on the board at
  // once and plays the undo sound.
  void Restore(const Grid2<int>& s);
  // Forgets the redo steps when the picture is no longer the one the last undo or redo left.
  void DropStaleRedos();
  void ShowButtons();

  // The picture as the last undo or redo left it; redo steps only apply on top of it.
  Grid2<int> restored_;
};
