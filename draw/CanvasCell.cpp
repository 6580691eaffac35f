// Colour fades and turns of one canvas cell.
#include "draw/CanvasCell.h"

#include <cmath>

#include "draw/CellGeometry.h"

bool CanvasCell::SameColor(Rgba a, Rgba b) {
  const Rgba d = glm::abs(a - b);
  constexpr float kTolerance = 0.5f / 255.0f;
  return d.r < kTolerance && d.g < kTolerance && d.b < kTolerance && d.a < kTolerance;
}

void CanvasCell::Awake() {
  sprite = GetComponent<SpriteRenderer>();
}

void CanvasCell::Start() {
  if (!sprite) sprite = GetComponent<SpriteRenderer>();
}

bool CanvasCell::SetColor(Rgba color, float time) {
  if (SameColor(color, target) || SameColor(color, shown())) return false;
  target = color;
  if (time != 0.0f) {
    StopRoutine(fade_);
    fade_ = StartRoutine(ChangeColor(time));
  } else {
    Show(color);
  }
  return true;
}

Routine CanvasCell::ChangeColor(float time) {
  const int steps = static_cast<int>(time * 50.0f);
  const Rgba old = shown();
  for (int i = 0; i < steps; ++i) {
    // `target` is read at every step, so the fade follows a target that changes meanwhile (an
    // undo clearing the cell, for one).
    Show(glm::mix(old, target, static_cast<float>(i) / steps));
    co_await Wait(0.02f);
  }
  Show(target);
}

void CanvasCell::SetRotation(int x, int y, float time) {
  const Float3 p = transform().position();
  const Int2 self(static_cast<int>(p.x), static_cast<int>(p.y));
  const std::optional<float> facing = board::FacingAngle(self, Int2(x, y));
  if (!facing) return;
  if (time != 0.0f) {
    // A turn already running on this cell goes on; the one that ends last sets the angle.
    StartRoutine(ChangeRotation(*facing, time));
  } else {
    transform().localEulerAngles.z = *facing;
  }
}

Routine CanvasCell::ChangeRotation(float angle, float time) {
  const int steps = static_cast<int>(time * 50.0f);
  const float d = board::TurnDelta(this->angle(), angle);
  for (int i = 0; i < steps; ++i) {
    transform().localEulerAngles.z += d / steps;
    co_await Wait(0.02f);
  }
  transform().localEulerAngles.z = angle;
}
