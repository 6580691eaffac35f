// The board geometry of the editor.
#include "draw/CellGeometry.h"

#include <cmath>
#include <cstdlib>

namespace board {

std::optional<Int2> CellAtWorldPoint(Float2 world) {
  const float lo = -0.5f;
  const float hi = kSize - 0.5f;
  if (!(world.x > lo && world.x < hi && world.y > lo && world.y < hi)) return std::nullopt;
  // Truncation, not rounding: every point of the open edge band maps onto cell 0.
  return Int2(static_cast<int>(world.x + 0.5f), static_cast<int>(world.y + 0.5f));
}

Int2 CellNearWorldPoint(Float2 world) {
  // Within the board this is the cell CellAtWorldPoint gives; outside it counts on in whole
  // cells. A point that is no number counts as far off the board.
  const float reach = 4.0f * kSize;
  auto cell = [reach](float v) {
    const float c = std::floor(v + 0.5f);
    if (!(c > -reach)) return static_cast<int>(-reach);
    if (c > kLast + reach) return static_cast<int>(kLast + reach);
    return static_cast<int>(c);
  };
  return Int2(cell(world.x), cell(world.y));
}

std::optional<float> FacingAngle(Int2 cell, Int2 previous) {
  const int dx = cell.x - previous.x;
  const int dy = cell.y - previous.y;
  if (std::abs(dy) < std::abs(dx)) return dx > 0 ? 270.0f : 90.0f;
  if (std::abs(dx) < std::abs(dy)) return dy > 0 ? 0.0f : 180.0f;
  return std::nullopt;
}

float TurnDelta(float current, float target) {
  float a = std::fmod(current, 360.0f);
  if (a < 0.0f) a += 360.0f;
  const float d = target - a;
  return d == 0.0f ? 360.0f : d;
}

}  // namespace board
