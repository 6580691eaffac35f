// The paint bucket: a release over a cell floods its 4-connected region of the same palette
// index with the selected colour, cell by cell in breadth-first order, with a sound. A release
// while a flood runs is ignored.
#pragma once

#include <vector>

#include "draw/ITool.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class BumfsManage;

class Buket : public Component, public ITool {
 public:
  // Before the undo history: in the frame of a release the flood paints its first cell before
  // the history compares, so the fill becomes the step of that press.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::EditAtRelease;

  bool on_off = false;
  bool pause = false;  // a flood is running
  BumfsManage* bumfs = nullptr;
  AudioSource* audioSource = nullptr;

  void Awake() override;
  void Update() override;
  void Open() override { on_off = true; }
  void Close() override { on_off = false; }

  Routine SetColor(std::vector<Int2> list);

 private:
  std::vector<Int2> region_;
};
