// Drawing a picture's cells into an image.
#include "keys/PictureImage.h"

#include <array>
#include <cmath>

namespace picture {

namespace {

// Clamping comes first because the cast to a byte would wrap anything above 255. Rounding goes to
// the nearest step, so 0.5 gives 127.5 and becomes 128.
uint8_t Byte(float v) {
  const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  return static_cast<uint8_t>(std::lround(c * 255.0f));
}

}  // namespace

Image ToImage(const Grid2<int>& map, const std::vector<Rgba>& colors, int cellSize, bool grid) {
  if (cellSize < 1 || cellSize > kMaxCellSize) return Image();
  const int side = 16 * cellSize;
  Image img(side, side);
  for (int x = 0; x < 16; ++x) {
    for (int y = 0; y < 16; ++y) {
      const int index = map(x, y);
      std::array<uint8_t, 4> fill{0, 0, 0, 0};
      if (index >= 0 && index < static_cast<int>(colors.size())) {
        const Rgba& c = colors[index];
        fill = {Byte(c.r), Byte(c.g), Byte(c.b), 255};
      }
      std::array<uint8_t, 4> line = fill;
      // Alpha tells the two kinds of cell apart: a painted one was just given 255, so even a black
      // cell is not taken for empty.
      if (fill[3] == 0) {
        line = {0, 0, 0, kGridAlphaOnEmpty};
      } else {
        // Only the three colour channels darken, 200 to 150 for example; alpha stays 255.
        for (int k = 0; k < 3; ++k)
          line[k] = static_cast<uint8_t>(std::lround(fill[k] * kGridShade));
      }
      const int left = x * cellSize;
      // With 32-pixel cells, y = 15 starts at pixel row 0 and y = 0 at 480.
      const int top = (15 - y) * cellSize;
      for (int py = 0; py < cellSize; ++py) {
        uint8_t* row = &img.rgba[(static_cast<size_t>(top + py) * side + left) * 4];
        for (int px = 0; px < cellSize; ++px) {
          // The line takes the cell's own first column or row, so at cell size 1 only the top left
          // cell keeps its fill.
          const bool onLine = grid && ((px == 0 && x > 0) || (py == 0 && y < 15));
          const auto& c = onLine ? line : fill;
          for (int k = 0; k < 4; ++k)
            row[px * 4 + k] = c[k];
        }
      }
    }
  }
  return img;
}

}  // namespace picture
