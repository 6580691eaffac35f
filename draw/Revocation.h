// The undo history. It watches the finger rather than the tools: at every press it copies the
// picture, and at the release it keeps that copy as a step when the picture changed meanwhile,
// so any edit from a press to its release (a stroke, a fill, a shift) is exactly one step. Up to
// ten steps are kept; there is no redo.
#pragma once

#include <optional>

#include "draw/UndoHistory.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class BumfsManage;
class Buket;
class Eraser;
namespace UI {
class Button;
}

class Revocation : public Component {
 public:
  // Between the bucket and the eraser; see their comments.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::EditHistory;

  BumfsManage* bumfs = nullptr;
  Eraser* eraser = nullptr;
  UndoHistory olds;
  std::optional<Grid2<int>> old;
  int max = 9;
  bool can = true;
  Buket* buket = nullptr;
  // The brush tool's button, pressed when undo interrupts a flood.
  UI::Button* brush = nullptr;
  // Set by an undo press: the snapshot its own release would offer is dropped.
  bool me = false;
  AudioSource* audioSource = nullptr;

  void Awake() override;
  void Update() override;
  // The undo button's press action.
  void Down();
  void Storage(const Grid2<int>& arr);
  static bool isInvalid(const Grid2<int>& arr1, const Grid2<int>& arr2) {
    return ::isInvalid(arr1, arr2);
  }
};
