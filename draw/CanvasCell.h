// One cell of the editor's canvas: the colour it shows or fades towards, and its turn to face
// the brush stroke that painted it.
#pragma once

#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

class CanvasCell : public Component {
 public:
  // The colour the cell shows, or is fading towards.
  Rgba target{1.0f};
  // The cell's own sprite display.
  SpriteRenderer* sprite = nullptr;

  void Awake() override;
  void Start() override;

  // Shows `color`, fading over `time` seconds (0: at once). False, changing nothing, when the
  // cell already shows that colour or is already fading to it.
  bool SetColor(Rgba color, float time);
  // Turns the cell to face away from cell (x, y), the cell painted before it; the same cell or
  // an exact diagonal leaves it as it stands.
  void SetRotation(int x, int y, float time);

  Routine ChangeColor(float time);
  Routine ChangeRotation(float angle, float time);

  // The colour the cell shows at this moment.
  Rgba shown() const { return sprite ? sprite->color : target; }
  void Show(Rgba color) {
    if (sprite) sprite->color = color;
  }
  float angle() const { return transform().localEulerAngles.z; }

  // Two colours closer than this in every channel count as the same colour; palette colours are
  // 8-bit values, 1/255 apart at the least.
  static bool SameColor(Rgba a, Rgba b);

 private:
  RoutineHandle fade_;
};
