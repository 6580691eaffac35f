// The colour-class puzzle's own sprites and sounds, drawn and synthesised at start-up with the
// rest of the game's content.
#pragma once

#include <array>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

namespace art {

// Sign icons over a board cell, 64 x 64 at 64 pixels per unit, white, tinted faintly by the
// cell: lightness is a small sun in the cell's top-left corner, saturation a drop in its
// bottom-right corner, each holding a plus or a minus.
inline constexpr const char* kLumPlus = "jig_lum_plus";
inline constexpr const char* kLumMinus = "jig_lum_minus";
inline constexpr const char* kSatPlus = "jig_sat_plus";
inline constexpr const char* kSatMinus = "jig_sat_minus";
// The selection shapes, drawn to fill one unit exactly as the selection does (the square and
// the circle edge to edge, the triangle with its apex at the top centre and its base along the
// bottom, the line a band one unit wide along x, to be turned and stretched by its length).
// Small: 96 x 96 at 96 pixels per unit, a dashed-looking rim over a faint fill; big (3.5 cells
// on): 192 x 192 at 192 pixels per unit, a finer rim with an inner line and a stronger fill, so
// the rim stays slim when the shape spans the board.
inline constexpr const char* kShapeLineLit = "shape_line_lit";
inline constexpr const char* kShapeTriangleLit = "shape_triangle_lit";
inline constexpr const char* kShapeSquareLit = "shape_square_lit";
inline constexpr const char* kShapeCircleLit = "shape_circle_lit";
inline constexpr const char* kShapeLineBig = "shape_line_big";
inline constexpr const char* kShapeTriangleBig = "shape_triangle_big";
inline constexpr const char* kShapeSquareBig = "shape_square_big";
inline constexpr const char* kShapeCircleBig = "shape_circle_big";
// The board's well: a rounded sunken tray the cells sit in, nine-slice, 100 pixels per unit.
inline constexpr const char* kBoardWell = "jig_board_well";

inline constexpr std::array kJigsawAll = {
    kLumPlus,          kLumMinus,       kSatPlus,        kSatMinus,     kShapeLineLit,
    kShapeTriangleLit, kShapeSquareLit, kShapeCircleLit, kShapeLineBig, kShapeTriangleBig,
    kShapeSquareBig,   kShapeCircleBig, kBoardWell};

}  // namespace art

namespace sfx {

// A selection shape laid or grown into another cell: a soft airy tick.
inline constexpr const char* kShapeLay = "jig_lay";
// A release that changed cells: a glassy shimmer running upward.
inline constexpr const char* kShapeApply = "jig_apply";
// A piece became complete: a bright two-bell ding.
inline constexpr const char* kPieceDone = "jig_piece";

inline constexpr std::array kJigsawAll = {kShapeLay, kShapeApply, kPieceDone};

}  // namespace sfx

void DrawColourPuzzleArt(SpriteAtlas& atlas);
std::vector<AudioClip> SynthesiseColourPuzzleSounds();
