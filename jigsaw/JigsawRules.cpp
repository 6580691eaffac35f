/*
 * Works out the puzzle's moves as plain functions over values the caller passes in, keeping no
 * state between calls. A drag goes through LayShape, ShapeMarkers and SelectCells to become a set
 * of cells, which CombineActivation merges into the active ones. LS2::Apply changes a cell's two
 * values where the Conditions allow, ClassOf turns their signs into a class, and IsOne and
 * GetFenshu judge the pieces by those classes. The marker order is shared between ShapeMarkers and
 * the cell tests and must agree.
 */
#include "jigsaw/JigsawRules.h"

#include <algorithm>
#include <cmath>

namespace jigsaw {

Int2 CellAtWorld(Float2 w) {
  // Written as a negated range test so that a NaN coordinate also gives kDeath. The lower bound
  // keeps the sums below non-negative, so the cast rounds down: 3.4 gives 3 and 3.5 gives 4.
  if (!(w.y <= 15.5f && w.x <= 15.5f && w.x >= -0.5f && w.y >= -0.5f)) return kDeath;
  return Int2(static_cast<int>(w.x + 0.5f), static_cast<int>(w.y + 0.5f));
}

EColor2Tetris ClassOf(int lum, int sat) {
  if (lum > 0 && sat > 0) return EColor2Tetris::cyan;
  if (lum > 0 && sat < 0) return EColor2Tetris::white;
  if (lum < 0 && sat < 0) return EColor2Tetris::black;
  if (lum < 0 && sat > 0) return EColor2Tetris::red;
  return EColor2Tetris::grey;
}

// With no mode set t stays false and the test fails; Fei alone turns that into a pass for every
// value. A zero on either side never satisfies Yu or Tong.
bool Conditions::GetIf(int selet, int block) const {
  bool t = false;
  if (Quan)
    t = true;
  else if (Yu)
    t = selet > 0 && block > 0;
  else if (Huo)
    t = selet > 0 || block > 0;
  else if (Tong)
    // In 64 bits: the product of two stored values cannot overflow.
    t = static_cast<int64_t>(selet) * block > 0;
  return Fei ? !t : t;
}

int Conditions::GetBlockif() const {
  if (Quan) return 0;
  const int h = (Yu || Tong) ? 2 : (Huo ? 1 : 0);
  return Fei ? -h : h;
}

std::array<int, 3> Conditions::PressesForFei() const {
  if (Yu) return {3, 1, 2};
  if (Huo) return {4, 1, 3};
  if (Tong) return {2, 1, 4};
  return {-1, -1, -1};
}

void Conditions::SetIf(int index) {
  switch (index) {
    case 0:
      if (!Fei) {
        Fei = true;
        Quan = false;
      } else {
        // PressesForFei returns its list by value before the first press, so the mode changes made
        // by the presses cannot alter it. The middle press, Quan, clears Fei; the last one
        // restores the mode.
        for (int press : PressesForFei())
          if (press >= 0) SetIf(press);
      }
      break;
    case 1:
      Quan = true;
      Fei = Yu = Huo = Tong = false;
      break;
    case 2:
      Yu = true;
      Quan = Huo = Tong = false;
      break;
    case 3:
      Huo = true;
      Quan = Yu = Tong = false;
      break;
    case 4:
      Tong = true;
      Quan = Yu = Huo = false;
      break;
    default:
      break;
  }
}

namespace {

// Lum and sat are tested separately. With Yu, block (2, -1) and step (1, 1), Add gives (3, -1):
// the negative value fails the test and stays.
template <typename F>
LS2 EachValue(LS2 block, LS2 select, const Conditions& c, F&& change) {
  return LS2(c.GetIf(block.lum, select.lum) ? change(block.lum, select.lum) : block.lum,
             c.GetIf(block.sat, select.sat) ? change(block.sat, select.sat) : block.sat);
}

}  // namespace

LS2 LS2::Add(LS2 block, LS2 select, const Conditions& c) {
  return EachValue(block, select, c, [](int v, int d) { return v + d; });
}
LS2 LS2::Sub(LS2 block, LS2 select, const Conditions& c) {
  return EachValue(block, select, c, [](int v, int d) { return v - d; });
}
// The step does not enter the result but still decides it through the conditions: with Yu and a
// step of 0 nothing is reversed.
LS2 LS2::Reverse(LS2 block, LS2 select, const Conditions& c) {
  return EachValue(block, select, c, [](int v, int) { return -v; });
}
LS2 LS2::Zreo(LS2 block, LS2 select, const Conditions& c) {
  return EachValue(block, select, c, [](int, int) { return 0; });
}
LS2 LS2::Apply(EOp op, LS2 block, LS2 select, const Conditions& c) {
  switch (op) {
    case EOp::add:
      return Add(block, select, c);
    case EOp::sub:
      return Sub(block, select, c);
    case EOp::rev:
      return Reverse(block, select, c);
    case EOp::zer:
      return Zreo(block, select, c);
  }
  return block;
}

int StepAfterPress(int step, int x) {
  if (x >= 1) return step == 1 ? 0 : 1;
  return step == -1 ? 0 : -1;
}

bool IconNeedsRenewal(int stored, int next) {
  // Zero needs its own case: the product test below would ask for a renewal when 0 stays 0.
  if (stored == 0) return next != 0;
  return static_cast<int64_t>(stored) * next <= 0;
}

Rgba TintedColour(Rgba picture, int lum, int sat) {
  Float3 c(picture.r, picture.g, picture.b);
  lum = std::clamp(lum, -21, 21);
  sat = std::clamp(sat, -21, 21);
  if (sat >= 2 || sat <= -2) {
    // The factor scales the distance from the grey l, so below 1 it fades the colour and above 1
    // it strengthens it: sat 2 gives 1.05, 21 gives 2 and -21 gives 0.28.
    const float e = sat >= 2 ? 1.0f + 0.05f * (sat - 1) : 1.0f + 0.036f * (sat + 1);
    const float l = 0.2125f * c.r + 0.7154f * c.g + 0.0721f * c.b;
    c = Float3(l) + (c - Float3(l)) * e;
  }
  if (lum >= 2 || lum <= -2) {
    const float m = lum >= 2 ? 1.0f + 0.046f * (lum - 1) : 1.0f + 0.045f * (lum + 1);
    c *= m;
  }
  return Rgba(c, 1.0f);
}

Rgba ShownColour(bool active, Rgba picture, Rgba neutral, int lum, int sat) {
  return active ? TintedColour(picture, lum, sat) : neutral;
}

Rgba OverlayTint(Rgba picture, Rgba tinted) {
  const Float3 inverse = Float3(1.0f) - Float3(tinted);
  const Float3 k = inverse + (Float3(picture) - inverse) * 0.35f;
  return Rgba(k, 0.3f);
}

LaidShape LayShape(Int2 origin, Int2 destination) {
  const Float2 o(origin), d(destination);
  const Float2 v = o - d;
  LaidShape s;
  s.centre = (o + d) * 0.5f;
  // The signed angle from up (0, 1) to v, counter-clockwise positive.
  s.angle = std::atan2(-v.x, v.y) * 180.0f / 3.14159265358979f;
  // The extra 0.12 puts each end 0.06 past its cell centre, so the start and destination cells
  // pass the tests. A drag from (5, 2) to (2, 2) gives centre (3.5, 2), angle -90 and size 3.12.
  s.size = std::sqrt(v.x * v.x + v.y * v.y) + 0.12f;
  return s;
}

std::vector<Float2> ShapeMarkers(EShape shape, const LaidShape& laid) {
  std::vector<Float2> local;
  Float2 scale(laid.size, laid.size);
  switch (shape) {
    case EShape::xian:
      scale.x = 1.0f;
      [[fallthrough]];
    case EShape::fang:
      local = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
      break;
    case EShape::jiao:
      // Apex toward the start cell, then clockwise.
      local = {{0.0f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}};
      break;
    case EShape::yuan:
      local = {{0.0f, 0.0f}, {0.0f, 0.5f}};
      break;
  }
  const float a = laid.angle * 3.14159265358979f / 180.0f;
  const float cs = std::cos(a), sn = std::sin(a);
  for (Float2& p : local) {
    // Scaling must come before turning, or a slanted line would not stretch along its own length.
    // For a drag from (5, 2) to (2, 2) the circle's rim point (0, 0.5) becomes (0, 1.56), then
    // (5.06, 2).
    const Float2 q = p * scale;
    p = laid.centre + Float2(q.x * cs - q.y * sn, q.x * sn + q.y * cs);
  }
  return local;
}

float GetCross(Float2 p1, Float2 p2, Float2 p) {
  return (p2.x - p1.x) * (p.y - p1.y) - (p2.y - p1.y) * (p.x - p1.x);
}

bool InFang(Float2 p, Float2 p1, Float2 p2, Float2 p3, Float2 p4) {
  // Opposite edges run in opposite directions, so equal signs mean p lies between them. This needs
  // the corners in order around the boundary, in either turn; points on an edge count as inside.
  return GetCross(p1, p2, p) * GetCross(p3, p4, p) >= 0.0f &&
         GetCross(p2, p3, p) * GetCross(p4, p1, p) >= 0.0f;
}

bool InJiao(Float2 p, Float2 p1, Float2 p2, Float2 p3) {
  auto leftOf = [&p](Float2 a, Float2 b) {
    return (b.x - a.x) * (p.y - a.y) > (b.y - a.y) * (p.x - a.x);
  };
  // Inside means not left of any edge, which works only for clockwise corners; the strict
  // comparison lets points on an edge in.
  return !(leftOf(p1, p2) || leftOf(p2, p3) || leftOf(p3, p1));
}

bool InYuan(Float2 p, Float2 center, Float2 wai) {
  const Float2 r = wai - center, d = p - center;
  return r.x * r.x + r.y * r.y >= d.x * d.x + d.y * d.y;
}

CellSet SelectCells(EShape shape, const std::vector<Float2>& m) {
  CellSet s{};
  const size_t need = shape == EShape::jiao ? 3 : (shape == EShape::yuan ? 2 : 4);
  if (m.size() < need) return s;
  for (int x = 0; x < kSize; ++x)
    for (int y = 0; y < kSize; ++y) {
      const Float2 p(static_cast<float>(x), static_cast<float>(y));
      bool in = false;
      switch (shape) {
        case EShape::xian:
        case EShape::fang:
          in = InFang(p, m[0], m[1], m[2], m[3]);
          break;
        case EShape::jiao:
          in = InJiao(p, m[0], m[1], m[2]);
          break;
        case EShape::yuan:
          in = InYuan(p, m[0], m[1]);
          break;
      }
      s[CellIndex(x, y)] = in;
    }
  return s;
}

// An empty selection gets no special treatment: with 0 it would switch the whole board off, so the
// caller must skip it. The complements reach beyond the selection: -1 leaves active only cells
// that were neither active nor selected.
void CombineActivation(CellSet& a, const CellSet& s, int blockIf) {
  for (int i = 0; i < kCells; ++i) {
    switch (blockIf) {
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

Piece MakePiece(Int2 pos, const std::vector<Int2>& offsets, int n, EColor2Tetris c) {
  Piece piece;
  piece.index = n;
  piece.position = pos;
  piece.color = c;
  piece.points.reserve(offsets.size());
  for (Int2 o : offsets)
    piece.points.push_back(pos + o);
  const Int2 around[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  // Runs after all points are stored, since the piece's own cells are filtered out by searching
  // them. A lone cell at (0, 0) gets (0, 1) and (1, 0).
  for (Int2 p : piece.points)
    for (Int2 d : around) {
      const Int2 q = p + d;
      if (!OnBoard(q)) continue;
      if (std::find(piece.points.begin(), piece.points.end(), q) != piece.points.end()) continue;
      if (std::find(piece.peripherys.begin(), piece.peripherys.end(), q) != piece.peripherys.end())
        continue;
      piece.peripherys.push_back(q);
    }
  return piece;
}

bool CanInsert(const OwnerMap& owner, Int2 pos, const std::vector<Int2>& offsets) {
  for (Int2 o : offsets) {
    const Int2 q = pos + o;
    if (!OnBoard(q) || owner[CellIndex(q.x, q.y)] >= 0) return false;
  }
  return true;
}

bool IsOne(Piece& piece, const OwnerMap& owner, const std::array<EColor2Tetris, kCells>& classes) {
  auto grey = [&piece] {
    piece.color = EColor2Tetris::grey;
    return false;
  };
  if (piece.points.empty()) return grey();
  auto classAt = [&classes](Int2 p) { return classes[CellIndex(p.x, p.y)]; };
  const EColor2Tetris c = OnBoard(piece.points[0]) ? classAt(piece.points[0]) : EColor2Tetris::grey;
  for (Int2 p : piece.points)
    if (!OnBoard(p) || classAt(p) != c || classAt(p) == EColor2Tetris::grey) return grey();
  // MakePiece fills peripherys with on-board cells that are not the piece's own, so they index the
  // arrays directly and a covered one belongs to another piece.
  for (Int2 q : piece.peripherys)
    if (owner[CellIndex(q.x, q.y)] >= 0 && classAt(q) == c) return grey();
  piece.color = c;
  return true;
}

float GetFenshu(std::vector<Piece>& pieces, const OwnerMap& owner,
                const std::array<EColor2Tetris, kCells>& classes) {
  if (pieces.empty()) return 1.0f;
  int complete = 0;
  for (Piece& p : pieces)
    if (IsOne(p, owner, classes)) ++complete;
  return static_cast<float>(complete) / static_cast<float>(pieces.size());
}

int CompletenessOf(float share) {
  // With 3 of 12 pieces complete the share is 0.25, which gives 260 and the label "26.0%".
  return static_cast<int>(share * 1000.0f + 10.0f);
}

std::string CompletenessText(int v) {
  if (v >= 1000) return "100%完成度达成";
  v = std::max(v, 0);
  return std::to_string(v / 10) + "." + std::to_string(v % 10) + "%";
}

}  // namespace jigsaw
