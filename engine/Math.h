// Small value types shared by the engine and the game: vectors, colours and fixed grids.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>

using Float2 = glm::vec2;
using Float3 = glm::vec3;
using Int2 = glm::ivec2;
using Int3 = glm::ivec3;
// A colour of four floats in 0..1 (r, g, b, a).
using Rgba = glm::vec4;

// A fixed two-dimensional array indexed [x, y]; stored x-major so that index x * H + y matches
// the game's per-cell arrays of 256 entries.
template <typename T, int W = 16, int H = 16>
struct Grid2 {
  static constexpr int width = W;
  static constexpr int height = H;
  std::array<T, W * H> cells{};

  T& operator()(int x, int y) {
    assert(x >= 0 && x < W && y >= 0 && y < H && "Grid2 index out of range");
    return cells[x * H + y];
  }
  const T& operator()(int x, int y) const {
    assert(x >= 0 && x < W && y >= 0 && y < H && "Grid2 index out of range");
    return cells[x * H + y];
  }
  T& operator[](Int2 p) { return (*this)(p.x, p.y); }
  const T& operator[](Int2 p) const { return (*this)(p.x, p.y); }
  static bool Contains(int x, int y) { return x >= 0 && x < W && y >= 0 && y < H; }
  void Fill(const T& v) { cells.fill(v); }
  bool operator==(const Grid2&) const = default;
};

// Colour helpers: RGB <-> HSV (all components 0..1) and "RRGGBBAA" hexadecimal.
Float3 RgbToHsv(Float3 rgb);
Float3 HsvToRgb(Float3 hsv);
std::string ColorToHex(Rgba c);  // eight upper-case hex digits, RRGGBBAA
bool HexToColor(std::string_view hex,
                Rgba& out);  // accepts RRGGBB or RRGGBBAA, with or without '#'
