// A CPU-side RGBA8 picture: what procedural sprites are drawn into and what screenshots read.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void Set(int x, int y, Rgba c);    // ignores points outside
  void Blend(int x, int y, Rgba c);  // source-over, ignores points outside
  Rgba Get(int x, int y) const;
  void Fill(Rgba c);
};
