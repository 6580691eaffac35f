// A picture as a crisp image to look at outside the game: every cell a square of `cellSize`
// pixels in its palette colour, empty cells fully transparent, and on request a 1-pixel grid
// between the cells. The editor's export, the bank's export and the key tool all draw with this,
// so one picture always gives the same pixels.
#pragma once

#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace picture {

inline constexpr int kExportCellSize = 32;
// The largest cell the key tool draws: 16 cells of 256 pixels make a 4096-pixel image.
inline constexpr int kMaxCellSize = 256;

// The grid darkens the line of pixels where a cell meets the one before it (to its left or above
// it): a painted cell's colour by a quarter, an empty cell to a faint shadow. The outer edge gets
// no line, so the picture keeps its size and every cell its square.
inline constexpr float kGridShade = 0.75f;
inline constexpr uint8_t kGridAlphaOnEmpty = 64;

// Rows run top to bottom, so the picture's row 15 is the image's first. A colour index outside
// `colors` is drawn as empty. Nothing for a cell size outside 1..kMaxCellSize.
Image ToImage(const Grid2<int>& map, const std::vector<Rgba>& colors, int cellSize, bool grid);

}  // namespace picture
