// The eraser: while it is open, empty cells turn see-through, the grid overlay takes its bolder
// look, four direction buttons appear, and holding the finger over painted cells clears them.
// The direction buttons shift the whole picture by one cell. Undo clears cells through it too.
#pragma once

#include <vector>

#include "draw/EditorTool.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

class EditorCanvas;

class Eraser : public Component, public EditorTool {
 public:
  // After the undo history: in the frame of a press the history copies the picture before the
  // eraser clears its first cell.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::EditAtPress;

  const Sprite* griddingX = nullptr;  // grid overlay while the eraser is closed
  const Sprite* griddingY = nullptr;  // and while it is open
  SpriteRenderer* gridding = nullptr;
  EditorCanvas* canvas = nullptr;
  // The empty-cell colour; see-through exactly while the eraser is open.
  Rgba alpha{1.0f};
  bool isOpen = false;
  AudioSource* audioSource = nullptr;
  bool soundStarted = false;
  GameObject* dirs = nullptr;

  void Awake() override;
  void Update() override;
  void Open() override;
  void Close() override;

  // Clears cell (x, y), fading it to the empty colour over `time` seconds (0: at once, silent).
  void Scrape(int x, int y, float time);
  // The direction buttons' press action: 0 right, 1 up, 2 left, 3 down.
  void Move(int index);

  Routine SetAlpha();
  Routine Change(Int2 pos, float time);

 private:
  void Scrape(int x, int y);
  void SetDirsInteractable(bool on);
  RoutineHandle fadeOut_;
  std::vector<Int2> list_;
};
