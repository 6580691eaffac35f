// The rules of the colour-class puzzle, apart from any scene: the lightness and saturation of a
// cell and the steps that change them, the five conditions, the colour classes and the tint they
// give a picture cell, the selection shapes and their cell tests, the pieces with their
// completeness and the score. The components of jigsaw/ call these and show the result.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace jigsaw {

inline constexpr int kSize = 16;
inline constexpr int kCells = kSize * kSize;

// Index of cell (x, y) in the per-cell arrays: x * 16 + y.
inline int CellIndex(int x, int y) {
  return x * kSize + y;
}
inline bool OnBoard(Int2 p) {
  return p.x >= 0 && p.x < kSize && p.y >= 0 && p.y < kSize;
}

// The value that means "no cell".
inline const Int2 kDeath(9999, 9999);

// The board cell under world point w: the nearest cell, a half going up. Points beyond -0.5 and
// 15.5 on either axis give kDeath; exactly 15.5 gives 16, which is not a cell of the board, so
// callers that index with the result test it with OnBoard first.
Int2 CellAtWorld(Float2 w);

// Colour classes, from the signs of a cell's two values.
enum class EColor2Tetris : int { grey = 0, cyan = 1, white = 2, black = 3, red = 4 };
EColor2Tetris ClassOf(int lum, int sat);

enum class EOp : int { add = 0, sub = 1, rev = 2, zer = 3 };
enum class EShape : int { xian = 0, jiao = 1, fang = 2, yuan = 3 };

// The five conditions. Yu, Huo and Tong exclude one another and Quan; Fei combines with any.
struct Conditions {
  bool Fei = false;   // negation
  bool Quan = false;  // all
  bool Yu = false;    // both positive
  bool Huo = false;   // either positive
  bool Tong = false;  // same sign

  // The value test, symmetric in its arguments (a cell's value and the step).
  bool GetIf(int selet, int block) const;
  // How a selection combines with the activation: 0 replace, 1 union, 2 intersection, -1 and
  // -2 the complements of union and intersection.
  int GetBlockif() const;
  // A condition button: 0 Fei, 1 Quan, 2 Yu, 3 Huo, 4 Tong; anything else does nothing. A second
  // press of Fei clears it and keeps the mode that was set, by pressing that mode's buttons in
  // the order the panel does (see PressesForFei).
  void SetIf(int index);
  // The buttons a press of Fei presses in turn while Fei is already set: with Yu set Huo, Quan,
  // Yu; with Huo set Tong, Quan, Huo; with Tong set Yu, Quan, Tong; none otherwise.
  std::array<int, 3> PressesForFei() const;
  bool operator==(const Conditions&) const = default;
};

// A cell's lightness and saturation.
struct LS2 {
  int lum = 0;
  int sat = 0;
  LS2() = default;
  LS2(int l, int s) : lum(l), sat(s) {}

  // The four steps; `block` is the cell's values and `select` the chosen steps. Each value is
  // changed on its own, only where the conditions let it.
  static LS2 Add(LS2 block, LS2 select, const Conditions& c);
  static LS2 Sub(LS2 block, LS2 select, const Conditions& c);
  static LS2 Reverse(LS2 block, LS2 select, const Conditions& c);
  static LS2 Zreo(LS2 block, LS2 select, const Conditions& c);
  static LS2 Apply(EOp op, LS2 block, LS2 select, const Conditions& c);
  bool operator==(const LS2&) const = default;
};

// A step control's three-way switch: a press of plus (x >= 1) or minus (x <= 0) from `step`.
int StepAfterPress(int step, int x);
// Its buttons' colours: a lit and a dimmed grey.
inline const Rgba kStepLit(0.837f, 0.837f, 0.837f, 1.0f);
inline const Rgba kStepDim(0.511f, 0.511f, 0.511f, 1.0f);

// Whether a value's sign icon must be renewed when it goes from `stored` to `next`: it becomes
// non-zero from zero, or its sign changes or it becomes zero.
bool IconNeedsRenewal(int stored, int next);
// The icon a value shows: +1 plus, -1 minus, 0 none.
inline int IconOf(int v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The colour of a picture cell: inactive cells show `neutral`; active ones the picture colour
// tinted by the values (values of -1, 0 and 1 leave it as it is; each value is clamped to -21..21
// for the colour only). The same on a board just played and one restored.
Rgba TintedColour(Rgba picture, int lum, int sat);
Rgba ShownColour(bool active, Rgba picture, Rgba neutral, int lum, int sat);
// The tint of a cell's two sign icons: between the inverse of the tinted colour and the picture
// colour, at 0.3 alpha.
Rgba OverlayTint(Rgba picture, Rgba tinted);

// Selection shapes. A shape laid between two cells: centre, turn (degrees, counter-clockwise
// from up, so the shape's up points from the destination toward the start) and size.
struct LaidShape {
  Float2 centre{999.0f, 999.0f};
  float angle = 0.0f;
  // |start - destination| + 0.12; a shape not laid since the last release rests far off the
  // board at its template's size, so nothing lies inside it.
  float size = 1.0f;
  bool big() const { return size >= 3.5f; }
};
LaidShape LayShape(Int2 origin, Int2 destination);
// The markers of each shape at rest (one unit across, centred): square and line four corners in
// order around the boundary, the triangle three corners clockwise, the circle its centre and a
// point of its rim. The line keeps its width of one cell and stretches along its length only.
std::vector<Float2> ShapeMarkers(EShape shape, const LaidShape& laid);

float GetCross(Float2 p1, Float2 p2, Float2 p);
bool InFang(Float2 p, Float2 p1, Float2 p2, Float2 p3, Float2 p4);
bool InJiao(Float2 p, Float2 p1, Float2 p2, Float2 p3);
bool InYuan(Float2 p, Float2 center, Float2 wai);

using CellSet = std::array<bool, kCells>;
// The cells whose centres lie inside the shape with these markers.
CellSet SelectCells(EShape shape, const std::vector<Float2>& markers);
// The activation after a non-empty selection, by GetBlockif's value.
void CombineActivation(CellSet& active, const CellSet& selection, int blockIf);

// Pieces. `owner` maps each cell to the piece covering it (-1 for none).
using OwnerMap = std::array<int, kCells>;
struct Piece {
  int index = 0;  // its shape in the catalogue
  Int2 position{0};
  std::vector<Int2> points;
  EColor2Tetris color = EColor2Tetris::grey;
  // Cells orthogonally next to the piece, on the board and not its own, each once.
  std::vector<Int2> peripherys;
};
Piece MakePiece(Int2 pos, const std::vector<Int2>& offsets, int n, EColor2Tetris c);
bool CanInsert(const OwnerMap& owner, Int2 pos, const std::vector<Int2>& offsets);
// Decides and records whether the piece is complete: its cells all of one class that is not
// grey, and no cell of another piece beside it of that class (uncovered cells do not count).
bool IsOne(Piece& piece, const OwnerMap& owner, const std::array<EColor2Tetris, kCells>& classes);
// The share of complete pieces, re-deciding every piece. A board without pieces has nothing
// left to solve: its share is 1.
float GetFenshu(std::vector<Piece>& pieces, const OwnerMap& owner,
                const std::array<EColor2Tetris, kCells>& classes);

// Completeness in thousandths from a share: trunc(f * 1000 + 10), so none complete gives 10
// and 99 % or more reaches 1000.
int CompletenessOf(float share);
// The completeness label: "100%完成度达成" from 1000 on, else "52.3%".
std::string CompletenessText(int v);

}  // namespace jigsaw
