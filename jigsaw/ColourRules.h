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

namespace colour {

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
inline const Int2 kNoCell(9999, 9999);

// The board cell under world point w: the nearest cell, a half going up. Points beyond -0.5 and
// 15.5 on either axis give kNoCell; exactly 15.5 gives 16, which is not a cell of the board, so
// callers that index with the result test it with OnBoard first.
Int2 CellAtWorld(Float2 w);

// Colour classes, from the signs of a cell's two values.
enum class ColourClass : int { grey = 0, cyan = 1, white = 2, black = 3, red = 4 };
ColourClass ClassOf(int lightness, int saturation);

enum class Operation : int { add = 0, subtract = 1, reverse = 2, zero = 3 };
enum class ShapeKind : int { line = 0, triangle = 1, square = 2, circle = 3 };

// The five conditions, the panel's 非, 全, 与, 或 and 同 in this order. both, either and same
// exclude one another and all; negate combines with any.
struct Conditions {
  bool negate = false;  // 非: inverts the value test and the activation
  bool all = false;     // 全: every value changes, the shape replaces the activation
  bool both = false;    // 与: the value and the step both positive; intersection
  bool either = false;  // 或: the value or the step positive; union
  bool same = false;    // 同: the value and the step of one sign; intersection

  // The value test, symmetric in its arguments (a cell's value and the step).
  bool Passes(int value, int step) const;
  // How a selection combines with the activation: 0 replace, 1 union, 2 intersection, -1 and
  // -2 the complements of union and intersection.
  int Combination() const;
  // A condition button: 0 negate, 1 all, 2 both, 3 either, 4 same; anything else does nothing. A
  // second press of negate clears it and keeps the mode that was set (all when none was), by
  // pressing that mode's buttons in the order the panel does (see PressesForSecondNegate).
  void Press(int index);
  // The buttons a press of negate presses in turn while negate is already set: with both set
  // either, all, both; with either set same, all, either; with same set both, all, same; with
  // none of them set, all. A second press of negate thus always turns it off.
  std::array<int, 3> PressesForSecondNegate() const;
  bool operator==(const Conditions&) const = default;
};

// A cell's lightness and saturation.
struct CellValues {
  int lightness = 0;
  int saturation = 0;
  CellValues() = default;
  CellValues(int l, int s) : lightness(l), saturation(s) {}

  // The four steps; `cell` is the cell's values and `step` the chosen steps. Each value is
  // changed on its own, only where the conditions let it.
  static CellValues Add(CellValues cell, CellValues step, const Conditions& c);
  static CellValues Subtract(CellValues cell, CellValues step, const Conditions& c);
  static CellValues Reverse(CellValues cell, CellValues step, const Conditions& c);
  static CellValues Zero(CellValues cell, CellValues step, const Conditions& c);
  static CellValues Apply(Operation op, CellValues cell, CellValues step, const Conditions& c);
  bool operator==(const CellValues&) const = default;
};

// A step control's three-way switch: a press of plus (x >= 1) or minus (x <= 0) from `step`.
int StepAfterPress(int step, int x);
// Its buttons' colours: a lit and a dimmed grey.
inline const Rgba kStepLit(0.837f, 0.837f, 0.837f, 1.0f);
inline const Rgba kStepDim(0.511f, 0.511f, 0.511f, 1.0f);

// Whether a value's sign icon must be renewed when it goes from `stored` to `next`: it becomes
// non-zero from zero, or its sign changes or it becomes zero.
bool SignNeedsRenewal(int stored, int next);
// The icon a value shows: +1 plus, -1 minus, 0 none.
inline int SignOf(int v) {
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The colour of a picture cell: inactive cells show `neutral`; active ones the picture colour
// tinted by the values (values of -1, 0 and 1 leave it as it is; each value is clamped to -21..21
// for the colour only). The same on a board just played and one restored.
Rgba TintedColour(Rgba picture, int lightness, int saturation);
Rgba ShownColour(bool active, Rgba picture, Rgba neutral, int lightness, int saturation);
// The tint of a cell's two sign icons: between the inverse of the tinted colour and the picture
// colour, at 0.3 alpha.
Rgba SignTint(Rgba picture, Rgba tinted);
// The tint the screen gives the sign icons so they read on any cell, at every display quality
// and size: a dark ink over a light cell and a cream one over a dark cell (by the perceived
// lightness of `shown`, the cell's colour), nearly opaque.
Rgba ReadableSignTint(Rgba shown);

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
std::vector<Float2> ShapeMarkers(ShapeKind shape, const LaidShape& laid);

float Cross(Float2 p1, Float2 p2, Float2 p);
bool InQuadrilateral(Float2 p, Float2 p1, Float2 p2, Float2 p3, Float2 p4);
bool InTriangle(Float2 p, Float2 p1, Float2 p2, Float2 p3);
bool InCircle(Float2 p, Float2 center, Float2 wai);

using CellSet = std::array<bool, kCells>;
// The cells whose centres lie inside the shape with these markers.
CellSet SelectCells(ShapeKind shape, const std::vector<Float2>& markers);
// The activation after a non-empty selection, by Combination's value.
void CombineActivation(CellSet& active, const CellSet& selection, int combination);

// Pieces. `owner` maps each cell to the piece covering it (-1 for none).
using OwnerMap = std::array<int, kCells>;
struct Piece {
  int index = 0;  // its shape in the catalogue
  Int2 position{0};
  std::vector<Int2> points;
  ColourClass color = ColourClass::grey;
  // Cells orthogonally next to the piece, on the board and not its own, each once.
  std::vector<Int2> neighbours;
  bool operator==(const Piece&) const = default;
};
Piece MakePiece(Int2 pos, const std::vector<Int2>& offsets, int n, ColourClass c);
bool Fits(const OwnerMap& owner, Int2 pos, const std::vector<Int2>& offsets);
// Decides and records whether the piece is complete: its cells all of one class that is not
// grey, and no cell of another piece beside it of that class (uncovered cells do not count).
bool DecideComplete(Piece& piece, const OwnerMap& owner,
                    const std::array<ColourClass, kCells>& classes);
// Why a piece is not complete: the class it comes closest to (the one most of its cells have,
// the earliest of them on a tie; grey when none has one), its cells not in that class (grey
// cells always), and the cells of other pieces beside it that have that class. A complete piece
// has neither.
struct PieceFaults {
  ColourClass aim = ColourClass::grey;
  std::vector<Int2> wrongCells;
  std::vector<Int2> clashingNeighbours;
};
PieceFaults FaultsOf(const Piece& piece, const OwnerMap& owner,
                     const std::array<ColourClass, kCells>& classes);
// The share of complete pieces, re-deciding every piece. A board without pieces has nothing
// left to solve: its share is 1.
float CompleteShare(std::vector<Piece>& pieces, const OwnerMap& owner,
                    const std::array<ColourClass, kCells>& classes);

// Completeness in thousandths from a share: trunc(f * 1000 + 10), so none complete gives 10
// and 99 % or more reaches 1000.
int CompletenessOf(float share);
// The completeness label: "100%完成度达成" from 1000 on, else "52.3%".
std::string CompletenessText(int v);
// The completeness pill: the share of complete pieces, `complete` of `pieces`, in tenths of a
// percent rounded down ("37.5%"), and "100%完成度达成" once the board is finished. Unlike the
// stored completeness it has no floor: a board with nothing complete shows 0.0%.
std::string ShareText(int complete, int pieces, bool finished);

}  // namespace colour
