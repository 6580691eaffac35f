// The names of every sprite and sound the game ships with, and LoadContent, which draws and
// synthesises them all at start-up. Scene builders look things up by these names only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Sprite.h"

// Draws every sprite into `atlas` and synthesises every clip into `clips`.
void MakeContent(SpriteAtlas& atlas, std::vector<AudioClip>& clips);

// How the content came: read from the cache, or drawn (and the cache written again, or not).
struct ContentLoad {
  bool fromCache = false;
  const char* cache = "";  // what the cache was found to be (content_cache::OutcomeName)
  bool cacheWritten = false;
};
// The content into a fresh atlas and an empty clip list, through the cache at `cachePath`.
ContentLoad LoadContentInto(const std::string& cachePath, SpriteAtlas& atlas,
                            std::vector<AudioClip>& clips);

// Draws every sprite into Resources::Atlas() and synthesises every clip into Resources::AddClip.
// Runs once per run (later calls return at once and say nothing). Drawing takes a few tens of
// milliseconds; with a data folder the content is read from the cache kept there
// (content/ContentCache.h), which is made when it is missing, stale or damaged. It logs nothing,
// so that it may run beside the window being made; the caller tells what went wrong.
ContentLoad LoadContent(const std::string& cacheFolder = "");

// Sprites. Unless a line says otherwise a sprite is white or greyscale, so a renderer's tint
// gives it its colour; its pivot is the centre.
namespace art {

// The engine's own 4 x 4 white block, for plain rectangles.
inline constexpr const char* kWhite = "white";

// Editor cells: 64 x 64 pixels at 64 pixels per unit, so one cell is one world unit.
// A painted cell: a soft mosaic tile whose face is pure white (it shows the palette colour
// exactly) with a darker bevel at its rim.
inline constexpr const char* kCellPainted = "cell_painted";
// Empty cells, opaque paper in light greys to be tinted with the empty colour: plain paper
// with fibres, a two-by-two checker, dotted paper and fine linen.
inline constexpr std::array<const char*, 4> kCellEmpty = {"cell_empty_0", "cell_empty_1",
                                                          "cell_empty_2", "cell_empty_3"};
// A rounded outline with a soft halo: the cell under the finger or the selected cell.
inline constexpr const char* kCellCursor = "cell_cursor";
// Grid overlays for the whole 16 x 16 board: 320 x 320 pixels at 20 pixels per unit, so it
// spans the board (16 units) when placed on the board's centre. Translucent white lines, to be
// tinted with the line colour. Thin: hairlines; guides: bolder lines with the centre lines and
// dashed quarter lines picked out, the look while the eraser shifts the picture.
inline constexpr const char* kGridThin = "grid_thin";
inline constexpr const char* kGridGuides = "grid_guides";

// Interface images, 100 pixels per unit; the nine-slice ones carry their borders.
// Button: rounded face over a darker lip. ButtonShadow adds a soft drop shadow below.
inline constexpr const char* kButton = "ui_button";
inline constexpr const char* kButtonShadow = "ui_button_shadow";
// A round button with lip and shadow for icon buttons (not nine-slice).
inline constexpr const char* kButtonRound = "ui_button_round";
// A rounded card with a faint inner rim, and the soft shadow to lay under a panel or card.
inline constexpr const char* kPanel = "ui_panel";
inline constexpr const char* kShadow = "ui_shadow";
// A pill (fully rounded ends) and a tab (rounded top, square bottom).
inline constexpr const char* kPill = "ui_pill";
inline constexpr const char* kTab = "ui_tab";
// An anti-aliased disc and ring.
inline constexpr const char* kCircle = "ui_circle";
inline constexpr const char* kRing = "ui_ring";
// A palette swatch, and the selected swatch (a darker inner ring marks it once tinted).
inline constexpr const char* kSwatch = "ui_swatch";
inline constexpr const char* kSwatchSelected = "ui_swatch_selected";
// The toast's background: a pill with a soft shadow.
inline constexpr const char* kToast = "ui_toast";
// A progress bar: a sunken pill track and a raised pill fill.
inline constexpr const char* kProgressBack = "ui_progress_back";
inline constexpr const char* kProgressFill = "ui_progress_fill";
// Looks of a list line (library and drawing bank): a plain card, a card with an accent tab on
// its left and a ticket with notched sides.
inline constexpr std::array<const char*, 3> kListLine = {"ui_list_line_0", "ui_list_line_1",
                                                         "ui_list_line_2"};
// A round-capped checkmark.
inline constexpr const char* kCheck = "ui_check";
// 8 x 256 vertical backdrops: white fading from opaque at the top to clear at the bottom, and
// opaque grey shading from white at the top to darker at the bottom.
inline constexpr const char* kGradientFade = "ui_gradient_fade";
inline constexpr const char* kGradientShade = "ui_gradient_shade";
// A full-screen vignette: clear in the middle, darkening towards the corners (black, alpha).
inline constexpr const char* kVignette = "ui_vignette";
// The vignette already laid over white, opaque: the one layer of a screen's backdrop multiplies
// its gradient colours by it.
inline constexpr const char* kBackdropShade = "ui_backdrop_shade";

// Effects, 64 pixels per unit.
// A soft round glow, bright in the middle and fading to nothing: bloom spots and particles.
inline constexpr const char* kGlow = "fx_glow";
// A four-pointed sparkle with a glowing heart, for particles.
inline constexpr const char* kSparkle = "fx_sparkle";
// A plump five-pointed star.
inline constexpr const char* kStar = "fx_star";

// Scene-change overlay pieces, 64 pixels per unit, white, tinted when drawn.
// A disc that grows from the middle for the iris wipe.
inline constexpr const char* kIris = "tr_iris";
// A slanted band (parallelogram) that sweeps across for the band wipe.
inline constexpr const char* kBand = "tr_band";
// A rounded square tile, laid out in a grid for the mosaic wipe.
inline constexpr const char* kMosaicTile = "tr_tile";
// A curtain whose lower edge is scalloped, for the drop-curtain wipe.
inline constexpr const char* kCurtain = "tr_curtain";

// Puzzle pieces, 64 x 64 at 64 pixels per unit.
// A raised bevelled tile: one cell of a piece.
inline constexpr const char* kPieceCell = "piece_cell";
// A hole: a sunken cell with an inner shadow at its top left.
inline constexpr const char* kHole = "piece_hole";
// A round "!" badge and a cross-hatched cell frame: the two hint markers.
inline constexpr const char* kHint = "piece_hint";
inline constexpr const char* kHintHatch = "piece_hint_hatch";
// A rounded arrow pointing right (+x); rotate it for the other directions.
inline constexpr const char* kArrow = "piece_arrow";
// The fill-in puzzle's direction pad, 240 x 240 at 100 pixels per unit: a raised disc with eight
// engraved chevrons (right first, then counter-clockwise) round a sunken socket for the drop
// button. Its overlays, 96 x 96 to lay over the whole pad: a soft glow on one direction's
// chevron (same order), the socket lit while the finger rests on the drop button, and the
// empty overlay of a pad at rest.
inline constexpr const char* kPad = "pad_base";
inline constexpr std::array<const char*, 8> kPadLit = {"pad_lit_0", "pad_lit_1", "pad_lit_2",
                                                       "pad_lit_3", "pad_lit_4", "pad_lit_5",
                                                       "pad_lit_6", "pad_lit_7"};
inline constexpr const char* kPadDrop = "pad_drop";
inline constexpr const char* kPadRest = "pad_rest";
// One cell of a selection: a dashed rounded outline over a faint fill.
inline constexpr const char* kShapeCell = "shape_cell";
// The four selection shapes as outlines over a faint fill, 96 x 96 at 96 pixels per unit
// (one unit across); scale them by the selection's size.
inline constexpr const char* kShapeLine = "shape_line";
inline constexpr const char* kShapeTriangle = "shape_triangle";
inline constexpr const char* kShapeSquare = "shape_square";
inline constexpr const char* kShapeCircle = "shape_circle";

// Title decoration. The logos are multicolour 16 x 16 pixel art laid as mosaic tiles, 8 pixels a
// tile (128 x 128 at 64 pixels per unit): a shaded heart and a mosaic medallion (a diamond of
// coloured rings).
inline constexpr const char* kLogoHeart = "logo_heart";
inline constexpr const char* kLogoMosaic = "logo_mosaic";
// A 9 x 9 pixel-art star in the same tiles (72 x 72), greyscale.
inline constexpr const char* kPixelStar = "logo_star";

// Every sprite LoadContent draws.
inline constexpr std::array kAll = {
    kCellPainted,    kCellEmpty[0],  kCellEmpty[1], kCellEmpty[2],  kCellEmpty[3], kCellCursor,
    kGridThin,       kGridGuides,    kButton,       kButtonShadow,  kButtonRound,  kPanel,
    kShadow,         kPill,          kTab,          kCircle,        kRing,         kSwatch,
    kSwatchSelected, kToast,         kProgressBack, kProgressFill,  kListLine[0],  kListLine[1],
    kListLine[2],    kCheck,         kGradientFade, kGradientShade, kVignette,     kGlow,
    kSparkle,        kStar,          kIris,         kBand,          kMosaicTile,   kCurtain,
    kPieceCell,      kHole,          kHint,         kHintHatch,     kArrow,        kShapeCell,
    kShapeLine,      kShapeTriangle, kShapeSquare,  kShapeCircle,   kLogoHeart,    kLogoMosaic,
    kPixelStar,      kPad,           kPadLit[0],    kPadLit[1],     kPadLit[2],    kPadLit[3],
    kPadLit[4],      kPadLit[5],     kPadLit[6],    kPadLit[7],     kPadDrop,      kPadRest,
    kBackdropShade,
};
// The sprites whose colours are their own: not meant for tinting.
inline constexpr std::array kMulticolour = {kLogoHeart, kLogoMosaic};

}  // namespace art

// Sounds: mono, 44.1 kHz, short, peaks near 0.6.
namespace sfx {

// Brush: a soft pluck in four pitches, so strokes need not repeat one note.
inline constexpr std::array<const char*, 4> kPaint = {"paint_0", "paint_1", "paint_2", "paint_3"};
// Paint bucket: three bubbly blips rising in pitch.
inline constexpr const char* kFill = "fill";
// Eraser: a soft swish of filtered noise.
inline constexpr const char* kErase = "erase";
// Undo: a blip that swells and falls, a paint pop played backwards.
inline constexpr const char* kUndo = "undo";
// A light wooden click for buttons, and a two-tick tock for tabs.
inline constexpr const char* kClick = "click";
inline constexpr const char* kTab = "tab";
// Save: a two-note bell chime rising a fifth.
inline constexpr const char* kSave = "save";
// A player's mistake: a soft low double buzz.
inline constexpr const char* kError = "error";
// Scene change: the whoosh while the screen is covered and the soft thunk when it settles.
inline constexpr const char* kWhoosh = "whoosh";
inline constexpr const char* kSettle = "settle";
// Fill-in puzzle: step ticks played in turn as a piece moves.
inline constexpr std::array<const char*, 3> kMove = {"move_0", "move_1", "move_2"};
// A piece dropped into place: a wooden clack.
inline constexpr const char* kDrop = "drop";
// A placed piece squeezed out by another: a rubbery push.
inline constexpr const char* kSqueeze = "squeeze";
// A new piece entering the board: a gentle upward swoop.
inline constexpr const char* kEnter = "enter";
// A finished puzzle: a marimba arpeggio landing on a ringing chord.
inline constexpr const char* kComplete = "complete";
// A hint marking cells: one clear bell ping.
inline constexpr const char* kHint = "hint";
// A toast appearing: a bubble pop.
inline constexpr const char* kToast = "toast";

// Every clip LoadContent synthesises.
inline constexpr std::array kAll = {
    kPaint[0], kPaint[1], kPaint[2], kPaint[3], kFill,   kErase,   kUndo,    kClick,
    kTab,      kSave,     kError,    kWhoosh,   kSettle, kMove[0], kMove[1], kMove[2],
    kDrop,     kSqueeze,  kEnter,    kComplete, kHint,   kToast,
};

}  // namespace sfx
