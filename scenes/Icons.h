// The icons the game shows, as code points of the Material Icons face that ships with it (its
// older code points: the newer ones for the bucket and the eraser are not in that face). Every
// screen takes its icons from here, so one picture always means one thing.
#pragma once

#include <cstdint>

namespace kit::icon {

inline constexpr uint32_t kBrush = 0xE3AE;
inline constexpr uint32_t kFill = 0xE23A;     // format_color_fill
inline constexpr uint32_t kEraser = 0xE14A;   // backspace: the cleared-cell cross
inline constexpr uint32_t kDropper = 0xE3B8;  // colorize
inline constexpr uint32_t kMirrorX = 0xE8D5;  // swap_vert: rows mirror top to bottom
inline constexpr uint32_t kMirrorY = 0xE8D4;  // swap_horiz: columns mirror left to right
inline constexpr uint32_t kPixel = 0xE922;    // timeline: one clean line of cells
inline constexpr uint32_t kUndo = 0xE166;
inline constexpr uint32_t kRedo = 0xE15A;
inline constexpr uint32_t kSave = 0xE161;
inline constexpr uint32_t kExport = 0xE2C4;  // file_download
inline constexpr uint32_t kCopy = 0xE14D;    // content_copy
inline constexpr uint32_t kImage = 0xE3F4;   // image
inline constexpr uint32_t kEdit = 0xE3C9;
inline constexpr uint32_t kBack = 0xE5C4;  // arrow_back
inline constexpr uint32_t kLeft = 0xE314;
inline constexpr uint32_t kRight = 0xE315;
inline constexpr uint32_t kUp = 0xE316;
inline constexpr uint32_t kDown = 0xE313;
inline constexpr uint32_t kHelp = 0xE887;
inline constexpr uint32_t kClose = 0xE5CD;
inline constexpr uint32_t kPalette = 0xE40A;
inline constexpr uint32_t kPuzzle = 0xE87B;  // extension
inline constexpr uint32_t kAdd = 0xE145;
inline constexpr uint32_t kRemove = 0xE15B;
inline constexpr uint32_t kCheck = 0xE5CA;
inline constexpr uint32_t kSwap = 0xE043;    // shuffle: another piece
inline constexpr uint32_t kBulb = 0xE90F;    // lightbulb_outline
inline constexpr uint32_t kBright = 0xE430;  // wb_sunny: lightness
inline constexpr uint32_t kDrop = 0xE91C;    // invert_colors: saturation
inline constexpr uint32_t kPlay = 0xE037;
inline constexpr uint32_t kPaste = 0xE14F;
inline constexpr uint32_t kRefresh = 0xE5D5;
inline constexpr uint32_t kGrid = 0xE3EC;  // grid_on
inline constexpr uint32_t kCard = 0xE41D;  // style: a picture card
inline constexpr uint32_t kStar = 0xE838;
inline constexpr uint32_t kHeart = 0xE87D;  // favorite
inline constexpr uint32_t kTune = 0xE429;

}  // namespace kit::icon
