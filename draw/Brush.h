// The brush: paints the cell under the finger while it is held, turns each newly painted cell
// to face the stroke, mirrors across the board's middle lines and, in pixel-perfect mode, keeps
// diagonal strokes one cell wide.
#pragma once

#include <array>
#include <vector>

#include "draw/EditorTool.h"
#include "draw/PixelPerfectFilter.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class EditorCanvas;
class BrushModeButton;

class Brush : public Component, public EditorTool {
 public:
  bool isOpen = false;
  EditorCanvas* canvas = nullptr;
  // The cell painted last; not reset between strokes.
  Int2 lastCell{0, 0};
  bool symmetryX = false;  // row y also paints row 15 - y
  bool symmetryY = false;  // column x also paints column 15 - x
  BrushModeButton* mirrorXButton = nullptr;
  BrushModeButton* mirrorYButton = nullptr;
  BrushModeButton* pixelButton = nullptr;
  bool pixelPerfect = false;
  PixelPerfectFilter filter;
  AudioSource* audioSource = nullptr;
  bool soundStarted = false;
  // The painting sound's variants; each time the sound starts it takes one at random, so a
  // stroke does not repeat one note.
  std::vector<const AudioClip*> clips;

  void Start() override;
  // Late in the frame, after every Update: the undo history's press copy comes first.
  void LateUpdate() override;

  void Open() override;
  void Close() override;
  void OpenMode(char16_t mod);
  void CloseMode(char16_t mod);

 private:
  // One cell the finger crossed: through the pixel-perfect filter when it is on, then painted
  // with mirrors.
  void Cross(Int2 cell);
  void PaintWithMirrors(Int2 cell);
  void Paint(int x, int y);
  void ShowModes(bool on);

  // Where the finger was in the frame before, on or off the board, while a stroke is held: a
  // move of several cells in one frame paints the line of cells in between.
  Int2 strokeCell{0, 0};
  bool strokeHeld = false;
};
