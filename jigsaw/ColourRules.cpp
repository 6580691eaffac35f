/*
 * Works out what a drag and the panel's choices do to the board, in functions that keep no state
 * between calls. Two cells become a cell set through LayShape, ShapeMarkers and SelectCells, and
 * CombineActivation merges that set into the activation. A cell's values change through
 * CellValues::Apply, and ClassOf turns their signs into a class. DecideComplete, FaultsOf and
 * CompleteShare compare the classes with the pieces and the owner map, so both must be up to date
 * before these are called.
 */
#include "jigsaw/ColourRules.h"

#include <algorithm>
#include <cmath>

namespace colour {

Int2 CellAtWorld(Float2 w) {
  // Written as a negated range test so that a NaN coordinate, which fails every comparison, also
  // gives kNoCell.
  if (!(w.y <= 15.5f && w.x <= 15.5f && w.x >= -0.5f && w.y >= -0.5f)) return kNoCell;
  // The sum cannot be negative here, so truncation rounds to the nearest cell: 2.4 gives 2 and 2.5
  // gives 3.
  return Int2(static_cast<int>(w.x + 0.5f), static_cast<int>(w.y + 0.5f));
}

ColourClass ClassOf(int lightness, int saturation) {
  const int lum = lightness, sat = saturation;
  if (lum > 0 && sat > 0) return ColourClass::cyan;
  if (lum > 0 && sat < 0) return ColourClass::white;
  if (lum < 0 && sat < 0) return ColourClass::black;
  if (lum < 0 && sat > 0) return ColourClass::red;
  // A zero in either value ends here, so (3, 0) is grey however large the other value is.
  return ColourClass::grey;
}

// With no mode set t stays false, so negate alone lets every value change.
bool Conditions::Passes(int value, int step) const {
  bool t = false;
  if (all)
    t = true;
  else if (both)
    t = value > 0 && step > 0;
  else if (either)
    t = value > 0 || step > 0;
  else if (same)
    // In 64 bits: the product of two stored values cannot overflow.
    t = static_cast<int64_t>(value) * step > 0;
  return negate ? !t : t;
}

// Negate alone also gives 0, since -0 is 0: the shape then replaces the activation, just as with
// all.
int Conditions::Combination() const {
  if (all) return 0;
  const int h = (both || same) ? 2 : (either ? 1 : 0);
  return negate ? -h : h;
}

// The 1 in each sequence is what clears negate; the press after it brings back the mode that 1
// wiped out.
std::array<int, 3> Conditions::PressesForSecondNegate() const {
  if (both) return {3, 1, 2};
  if (either) return {4, 1, 3};
  if (same) return {2, 1, 4};
  // 非 alone: it took 全 away when it was pressed (or nothing else was set), so a second press
  // turns it off by pressing 全, which clears 非 and gives the panel back its start.
  return {1, -1, -1};
}

void Conditions::Press(int index) {
  switch (index) {
    case 0:
      if (!negate) {
        negate = true;
        all = false;
      } else {
        // The list is made once, before the presses change the flags, and never holds 0, so the
        // recursion goes one level deep. With negate and both set, 3 selects either, 1 leaves only
        // all, and 2 leaves only both.
        for (int press : PressesForSecondNegate())
          if (press >= 0) Press(press);
      }
      break;
    case 1:
      all = true;
      negate = both = either = same = false;
      break;
    case 2:
      both = true;
      all = either = same = false;
      break;
    case 3:
      either = true;
      all = both = same = false;
      break;
    case 4:
      same = true;
      all = both = either = false;
      break;
    default:
      break;
  }
}

namespace {

// Tests and changes the two values independently. With both set, cell (2, -1) and step (1, 1), Add
// gives (3, -1): the saturation fails the test and is kept.
template <typename F>
CellValues EachValue(CellValues cell, CellValues step, const Conditions& c, F&& change) {
  return CellValues(
      c.Passes(cell.lightness, step.lightness) ? change(cell.lightness, step.lightness)
                                               : cell.lightness,
      c.Passes(cell.saturation, step.saturation) ? change(cell.saturation, step.saturation)
                                                 : cell.saturation);
}

}  // namespace

CellValues CellValues::Add(CellValues cell, CellValues step, const Conditions& c) {
  return EachValue(cell, step, c, [](int v, int d) { return v + d; });
}
CellValues CellValues::Subtract(CellValues cell, CellValues step, const Conditions& c) {
  return EachValue(cell, step, c, [](int v, int d) { return v - d; });
}
// The step's size plays no part in the result, but its sign still counts in the condition: under
// same, a step of 0 blocks the change. Zero works alike.
CellValues CellValues::Reverse(CellValues cell, CellValues step, const Conditions& c) {
  return EachValue(cell, step, c, [](int v, int) { return -v; });
}
CellValues CellValues::Zero(CellValues cell, CellValues step, const Conditions& c) {
  return EachValue(cell, step, c, [](int, int) { return 0; });
}
CellValues CellValues::Apply(Operation op, CellValues cell, CellValues step, const Conditions& c) {
  switch (op) {
    case Operation::add:
      return Add(cell, step, c);
    case Operation::subtract:
      return Subtract(cell, step, c);
    case Operation::reverse:
      return Reverse(cell, step, c);
    case Operation::zero:
      return Zero(cell, step, c);
  }
  return cell;
}

// Pressing the side already chosen switches it off, while pressing the other side goes straight
// across, from -1 to 1, without stopping at 0.
int StepAfterPress(int step, int x) {
  if (x >= 1) return step == 1 ? 0 : 1;
  return step == -1 ? 0 : -1;
}

bool SignNeedsRenewal(int stored, int next) {
  // Zero needs its own case: its product with anything is 0, so the test below would renew the
  // icon even for 0 to 0.
  if (stored == 0) return next != 0;
  return static_cast<int64_t>(stored) * next <= 0;
}

Rgba TintedColour(Rgba picture, int lightness, int saturation) {
  int lum = lightness, sat = saturation;
  Float3 c(picture.r, picture.g, picture.b);
  // The clamp keeps both factors below positive; an unclamped lightness of -30 would give 1 -
  // 0.045 * 29, which is negative.
  lum = std::clamp(lum, -21, 21);
  sat = std::clamp(sat, -21, 21);
  if (sat >= 2 || sat <= -2) {
    // The factor runs from 0.28 at -21 through 0.964 at -2 and 1.05 at 2 up to 2.0 at 21.
    const float e = sat >= 2 ? 1.0f + 0.05f * (sat - 1) : 1.0f + 0.036f * (sat + 1);
    const float l = 0.2125f * c.r + 0.7154f * c.g + 0.0721f * c.b;
    // Moves the colour away from or toward its own grey. The weights of l add up to 1, so a
    // picture cell that is already grey stays unchanged.
    c = Float3(l) + (c - Float3(l)) * e;
  }
  if (lum >= 2 || lum <= -2) {
    const float m = lum >= 2 ? 1.0f + 0.046f * (lum - 1) : 1.0f + 0.045f * (lum + 1);
    c *= m;
  }
  return Rgba(c, 1.0f);
}

Rgba ShownColour(bool active, Rgba picture, Rgba neutral, int lightness, int saturation) {
  return active ? TintedColour(picture, lightness, saturation) : neutral;
}

Rgba SignTint(Rgba picture, Rgba tinted) {
  const Float3 inverse = Float3(1.0f) - Float3(tinted);
  const Float3 k = inverse + (Float3(picture) - inverse) * 0.35f;
  return Rgba(k, 0.3f);
}

Rgba ReadableSignTint(Rgba shown) {
  const float luma = 0.299f * shown.r + 0.587f * shown.g + 0.114f * shown.b;
  return luma > 0.55f ? Rgba(0.10f, 0.08f, 0.15f, 0.9f) : Rgba(1.0f, 0.96f, 0.90f, 0.9f);
}

// From (5, 2) to (2, 2), v is (3, 0), which gives centre (3.5, 2), angle -90 and size 3.12. The
// extra 0.12 puts both cell centres 0.06 inside the ends, and lets a drag within one cell still
// select that cell.
LaidShape LayShape(Int2 origin, Int2 destination) {
  const Float2 o(origin), d(destination);
  const Float2 v = o - d;
  LaidShape s;
  s.centre = (o + d) * 0.5f;
  // The signed angle from up (0, 1) to v, counter-clockwise positive.
  s.angle = std::atan2(-v.x, v.y) * 180.0f / 3.14159265358979f;
  s.size = std::sqrt(v.x * v.x + v.y * v.y) + 0.12f;
  return s;
}

std::vector<Float2> ShapeMarkers(ShapeKind shape, const LaidShape& laid) {
  std::vector<Float2> local;
  Float2 scale(laid.size, laid.size);
  switch (shape) {
    case ShapeKind::line:
      scale.x = 1.0f;
      [[fallthrough]];
    case ShapeKind::square:
      local = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
      break;
    case ShapeKind::triangle:
      // Apex toward the start cell, then clockwise.
      local = {{0.0f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
      break;
    case ShapeKind::circle:
      local = {{0.0f, 0.0f}, {0.0f, 0.5f}};
      break;
  }
  const float a = laid.angle * 3.14159265358979f / 180.0f;
  const float cs = std::cos(a), sn = std::sin(a);
  for (Float2& p : local) {
    // Scaling comes before turning, so a line's fixed width stays across its length at any angle.
    const Float2 q = p * scale;
    p = laid.centre + Float2(q.x * cs - q.y * sn, q.x * sn + q.y * cs);
  }
  return local;
}

// Positive when p lies left of the way from p1 to p2, negative to its right and zero on the line.
float Cross(Float2 p1, Float2 p2, Float2 p) {
  return (p2.x - p1.x) * (p.y - p1.y) - (p2.y - p1.y) * (p.x - p1.x);
}

// Opposite edges are walked in opposite directions, so a point between them is on the same side of
// both and the product is not negative. This holds for either winding, and points on an edge count
// as inside.
bool InQuadrilateral(Float2 p, Float2 p1, Float2 p2, Float2 p3, Float2 p4) {
  return Cross(p1, p2, p) * Cross(p3, p4, p) >= 0.0f && Cross(p2, p3, p) * Cross(p4, p1, p) >= 0.0f;
}

// Relies on clockwise corners: inside is then never left of an edge. Counter-clockwise corners
// would reject the interior. Points on an edge are accepted.
bool InTriangle(Float2 p, Float2 p1, Float2 p2, Float2 p3) {
  auto leftOf = [&p](Float2 a, Float2 b) {
    return (b.x - a.x) * (p.y - a.y) > (b.y - a.y) * (p.x - a.x);
  };
  return !(leftOf(p1, p2) || leftOf(p2, p3) || leftOf(p3, p1));
}

bool InCircle(Float2 p, Float2 center, Float2 wai) {
  const Float2 r = wai - center, d = p - center;
  return r.x * r.x + r.y * r.y >= d.x * d.x + d.y * d.y;
}

CellSet SelectCells(ShapeKind shape, const std::vector<Float2>& m) {
  CellSet s{};
  const size_t need = shape == ShapeKind::triangle ? 3 : (shape == ShapeKind::circle ? 2 : 4);
  // Too few markers select nothing, which also keeps the indexing below within the vector.
  if (m.size() < need) return s;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const Float2 p(static_cast<float>(x), static_cast<float>(y));
      bool in = false;
      switch (shape) {
        case ShapeKind::line:
        case ShapeKind::square:
          in = InQuadrilateral(p, m[0], m[1], m[2], m[3]);
          break;
        case ShapeKind::triangle:
          in = InTriangle(p, m[0], m[1], m[2]);
          break;
        case ShapeKind::circle:
          in = InCircle(p, m[0], m[1]);
          break;
      }
      s[CellIndex(x, y)] = in;
    }
  return s;
}

// The complements reach over the whole board, not just the shape: with -1, a cell that was
// inactive and outside the selection becomes active.
void CombineActivation(CellSet& a, const CellSet& s, int combination) {
  for (int i = 0; i < kCells; ++i) {
    switch (combination) {
      case 0:
        a[i] = s[i];
        break;
      case 1:
        a[i] = a[i] || s[i];
        break;
      case -1:
        a[i] = !(a[i] || s[i]);
        break;
      case 2:
        a[i] = a[i] && s[i];
        break;
      case -2:
        a[i] = !(a[i] && s[i]);
        break;
      default:
        break;
    }
  }
}

Piece MakePiece(Int2 pos, const std::vector<Int2>& offsets, int n, ColourClass c) {
  Piece piece;
  piece.index = n;
  piece.position = pos;
  piece.color = c;
  piece.points.reserve(offsets.size());
  for (Int2 o : offsets)
    piece.points.push_back(pos + o);
  const Int2 around[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  for (Int2 p : piece.points)
    for (Int2 d : around) {
      const Int2 q = p + d;
      // DecideComplete and FaultsOf index the owner map with neighbours without a bounds check, so
      // cells off the board must be dropped here.
      if (!OnBoard(q)) continue;
      if (std::find(piece.points.begin(), piece.points.end(), q) != piece.points.end()) continue;
      if (std::find(piece.neighbours.begin(), piece.neighbours.end(), q) != piece.neighbours.end())
        continue;
      piece.neighbours.push_back(q);
    }
  return piece;
}

// Only tests the place; the owner map is left for the caller to fill. An empty offset list fits
// anywhere.
bool Fits(const OwnerMap& owner, Int2 pos, const std::vector<Int2>& offsets) {
  for (Int2 o : offsets) {
    const Int2 q = pos + o;
    if (!OnBoard(q) || owner[CellIndex(q.x, q.y)] >= 0) return false;
  }
  return true;
}

// The colour is written on both outcomes, so a piece that stops being complete goes back to grey.
bool DecideComplete(Piece& piece, const OwnerMap& owner,
                    const std::array<ColourClass, kCells>& classes) {
  auto grey = [&piece] {
    piece.color = ColourClass::grey;
    return false;
  };
  if (piece.points.empty()) return grey();
  auto classAt = [&classes](Int2 p) { return classes[CellIndex(p.x, p.y)]; };
  const ColourClass c = OnBoard(piece.points[0]) ? classAt(piece.points[0]) : ColourClass::grey;
  for (Int2 p : piece.points)
    if (!OnBoard(p) || classAt(p) != c || classAt(p) == ColourClass::grey) return grey();
  // Neighbours exclude the piece's own cells, so an owner here is always another piece. Two
  // touching pieces of one class therefore block each other.
  for (Int2 q : piece.neighbours)
    if (owner[CellIndex(q.x, q.y)] >= 0 && classAt(q) == c) return grey();
  piece.color = c;
  return true;
}

PieceFaults FaultsOf(const Piece& piece, const OwnerMap& owner,
                     const std::array<ColourClass, kCells>& classes) {
  PieceFaults out;
  auto classAt = [&classes](Int2 p) {
    return OnBoard(p) ? classes[CellIndex(p.x, p.y)] : ColourClass::grey;
  };
  std::array<int, 5> count{};
  for (Int2 p : piece.points)
    ++count[static_cast<int>(classAt(p))];
  int best = 0;
  for (Int2 p : piece.points) {
    const ColourClass c = classAt(p);
    // The strict comparison keeps the earliest class on a tie: cyan, red, red, cyan aims at cyan
    // and reports the two red cells as wrong.
    if (c != ColourClass::grey && count[static_cast<int>(c)] > best) {
      best = count[static_cast<int>(c)];
      out.aim = c;
    }
  }
  // The grey test matters when every cell is grey: the aim is then grey too, and the first test
  // alone would report no wrong cell.
  for (Int2 p : piece.points)
    if (classAt(p) != out.aim || classAt(p) == ColourClass::grey) out.wrongCells.push_back(p);
  if (out.aim != ColourClass::grey)
    for (Int2 q : piece.neighbours)
      if (owner[CellIndex(q.x, q.y)] >= 0 && classAt(q) == out.aim)
        out.clashingNeighbours.push_back(q);
  return out;
}

float CompleteShare(std::vector<Piece>& pieces, const OwnerMap& owner,
                    const std::array<ColourClass, kCells>& classes) {
  if (pieces.empty()) return 1.0f;
  int complete = 0;
  // Runs through all pieces without stopping early, because each call also refreshes that piece's
  // colour.
  for (Piece& p : pieces)
    if (DecideComplete(p, owner, classes)) ++complete;
  return static_cast<float>(complete) / static_cast<float>(pieces.size());
}

int CompletenessOf(float share) {
  return static_cast<int>(share * 1000.0f + 10.0f);
}

std::string CompletenessText(int v) {
  if (v >= 1000) return "100%完成度达成";
  // A negative v would otherwise put a minus sign in both parts, -15 giving "-1.-5%".
  v = std::max(v, 0);
  return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
}

// 3 of 8 gives 375 tenths, "37.5%". The cap at 999 keeps a board not yet marked finished at
// "99.9%" even when all its pieces are complete.
std::string ShareText(int complete, int pieces, bool finished) {
  if (finished || pieces <= 0) return CompletenessText(1000);
  const int tenths = static_cast<int>(
      std::clamp<int64_t>(static_cast<int64_t>(std::max(complete, 0)) * 1000 / pieces, 0, 999));
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + "%";
}

}  // namespace colour
