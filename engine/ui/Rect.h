// An axis-aligned rectangle, as the interface measures things: x and y are its lower-left corner
// (y grows upward, like the pointer), in canvas units or screen pixels depending on who asks.
#pragma once

#include <algorithm>

#include "engine/Math.h"

namespace UI {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

  Rect() = default;
  Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  static Rect MinMax(Float2 lo, Float2 hi) { return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y); }

  Float2 min() const { return Float2(x, y); }
  Float2 max() const { return Float2(x + width, y + height); }
  Float2 size() const { return Float2(width, height); }
  Float2 center() const { return Float2(x + width * 0.5f, y + height * 0.5f); }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }

  // Lower and left edges are inside, upper and right ones are not, so two rectangles that share
  // an edge never both claim a point on it.
  bool Contains(Float2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  // The overlap with `o`; empty (zero size) when they do not meet.
  Rect Intersect(const Rect& o) const {
    const Float2 lo = glm::max(min(), o.min());
    const Float2 hi = glm::max(lo, glm::min(max(), o.max()));
    return MinMax(lo, hi);
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace UI
