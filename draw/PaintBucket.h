// The paint bucket: a release over a cell floods its 4-connected region of the same palette
// index with the selected colour, spreading in breadth-first order as a ripple, with a sound.
// Every flood, the whole board too, is over within kMostSeconds. A press on the board while a
// flood runs finishes that flood at once, so the tap's own fill follows it and is not lost.
#pragma once

#include <vector>

#include "draw/EditorTool.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class EditorCanvas;

class PaintBucket : public Component, public EditorTool {
 public:
  // Before the undo history: in the frame of a release the flood paints its first cell before
  // the history compares, so the fill becomes the step of that press.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::EditAtRelease;

  bool isOpen = false;
  bool pause = false;  // a flood is running
  EditorCanvas* canvas = nullptr;
  AudioSource* audioSource = nullptr;

  void Awake() override;
  void Update() override;
  void Open() override { isOpen = true; }
  void Close() override { isOpen = false; }

  // The ripple reaches a new cell every kCellSeconds, and the whole region within kMostSeconds
  // however large it is.
  static constexpr float kCellSeconds = 0.02f;
  static constexpr float kMostSeconds = 0.5f;

  Routine SetColor();

 private:
  // Paints every cell of the running flood that is still to come, at once, and ends it.
  void FinishFlood();
  void EndFlood();

  std::vector<Int2> region_;
  size_t next_ = 0;  // the first cell of region_ the running flood has not painted yet
  RoutineHandle flood_{};
};
