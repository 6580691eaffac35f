// The game's look in one place: the colours every screen shares, so the menu, the editor, the
// library and the puzzles read as one game.
#pragma once

#include "engine/Math.h"

namespace theme {

inline Rgba Hex(uint32_t rgb, float a = 1.0f) {
  return Rgba(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
              a);
}

// A dusky violet night behind everything, warm cream paper for cards and text on dark.
inline const Rgba kBackgroundTop = Hex(0x3B2E5A);
inline const Rgba kBackgroundBottom = Hex(0x1E1833);
inline const Rgba kPaper = Hex(0xFFF4E6);
inline const Rgba kPaperShade = Hex(0xF1E0CC);
inline const Rgba kInk = Hex(0x3A2C4A);
inline const Rgba kInkSoft = Hex(0x7A6A8A);
inline const Rgba kTextOnDark = Hex(0xFFF4E6);
inline const Rgba kTextOnDarkSoft = Hex(0xC9B8E0);

// Accents: coral for the main actions, mint for going on, honey for highlights, sky for the
// puzzle side of the game.
inline const Rgba kCoral = Hex(0xFF7A6B);
inline const Rgba kMint = Hex(0x5FD3B0);
inline const Rgba kHoney = Hex(0xFFC857);
inline const Rgba kSky = Hex(0x6CA6FF);
inline const Rgba kLilac = Hex(0xB28DFF);
inline const Rgba kDisabled = Hex(0x8C8399);

// The scene-change overlay's colours, one per variant.
inline const Rgba kOverlay[3] = {Hex(0xFF7A6B), Hex(0x5FD3B0), Hex(0x6CA6FF)};

}  // namespace theme
