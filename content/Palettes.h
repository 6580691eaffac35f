// The palettes the game ships with. A palette's position in this list is its number everywhere:
// the editor's tab, the palette table and the palette field of every share key, so palettes are
// only ever appended, never reordered. Palette 3 is the editor's default.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct PaletteDef {
  // Short display name; it reads inside the import message "自<name>的<picture>加入".
  const char* name;
  std::array<uint32_t, 6> colors;  // 0xRRGGBB
};

const std::vector<PaletteDef>& BuiltInPalettes();
inline constexpr int kDefaultPalette = 3;
