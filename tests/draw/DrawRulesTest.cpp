// The editor's pure rules, without a scene: the cell under a point, facing the stroke, the
// pixel-perfect filter, the mirror order, the bucket's search, the shift, the undo store and
// the save checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/CellGeometry.h"
#include "draw/CellLine.h"
#include "draw/FloodSearch.h"
#include "draw/MirrorCells.h"
#include "draw/PictureShift.h"
#include "draw/PixelPerfectFilter.h"
#include "draw/SaveCheck.h"
#include "draw/UndoHistory.h"

namespace {

Grid2<int> Blank() {
  Grid2<int> g;
  g.Fill(-1);
  return g;
}

// A picture from rows of text, top row first: '.' is empty, a digit is that index.
Grid2<int> FromRows(const std::vector<std::string>& rows) {
  Grid2<int> g = Blank();
  const int h = static_cast<int>(rows.size());
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < static_cast<int>(rows[r].size()); ++x)
      if (rows[r][x] != '.') g(x, h - 1 - r) = rows[r][x] - '0';
  return g;
}

TEST(CellGeometry, PointsOnTheBoardAndOff) {
  struct Case {
    Float2 p;
    bool on;
    Int2 cell;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, true, {0, 0}},  {{-0.49f, -0.49f}, true, {0, 0}},
      {{-0.5f, 3.0f}, false, {}},    {{15.49f, 15.49f}, true, {15, 15}},
      {{15.5f, 2.0f}, false, {}},    {{3.0f, 15.5f}, false, {}},
      {{4.5f, 7.49f}, true, {5, 7}}, {{4.49f, 7.51f}, true, {4, 8}},
      {{-3.0f, -3.0f}, false, {}},   {{7.0f, -0.51f}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
    auto cell = board::CellAtWorldPoint(c.p);
    ASSERT_EQ(cell.has_value(), c.on);
    if (c.on) {
      EXPECT_EQ(*cell, c.cell);
      // The stroke's joining cell is the same cell wherever the point is on the board.
      EXPECT_EQ(board::CellNearWorldPoint(c.p), c.cell);
    }
  }
  // Off the board the joining cell counts on in whole cells, and far-off points stay near.
  EXPECT_EQ(board::CellNearWorldPoint({-0.51f, 16.6f}), Int2(-1, 17));
  EXPECT_EQ(board::CellNearWorldPoint({-3.0f, 15.5f}), Int2(-3, 16));
  EXPECT_EQ(board::CellNearWorldPoint({-1e9f, 1e9f}), Int2(-64, 79));
}

TEST(CellLine, EachStepIsANeighbourAndTheLineEndsWhereTheFingerIs) {
  // Every pair of cells in a patch wider than the board's edge band: the walk visits
  // max(|dx|, |dy|) cells, each a side or corner neighbour of the one before, never `from`,
  // and ends on `to`; every cell lies within half a cell of the straight line.
  for (int fx = -2; fx <= 5; ++fx)
    for (int fy = -2; fy <= 5; ++fy)
      for (int tx = -3; tx <= 9; ++tx)
        for (int ty = -3; ty <= 9; ++ty) {
          const Int2 from(fx, fy), to(tx, ty);
          SCOPED_TRACE(testing::Message() << fx << "," << fy << " -> " << tx << "," << ty);
          std::vector<Int2> cells;
          board::ForEachCellOnLine(from, to, [&](Int2 c) {
            if (cells.size() < 64) cells.push_back(c);
          });
          const int steps = std::max(std::abs(tx - fx), std::abs(ty - fy));
          ASSERT_EQ(static_cast<int>(cells.size()), steps);
          Int2 before = from;
          for (Int2 c : cells) {
            ASSERT_LE(std::max(std::abs(c.x - before.x), std::abs(c.y - before.y)), 1);
            ASSERT_NE(c, before);
            // Distance from the line through the two centres, in cells along the minor axis.
            const float cross = static_cast<float>((to.x - from.x) * (c.y - from.y) -
                                                   (to.y - from.y) * (c.x - from.x));
            ASSERT_LE(std::abs(cross) / static_cast<float>(steps), 0.5f);
            before = c;
          }
          if (steps > 0) {
            EXPECT_EQ(cells.back(), to);
          }
        }
}

TEST(CellGeometry, FacingTheStroke) {
  EXPECT_EQ(board::FacingAngle({5, 5}, {4, 5}), 270.0f);        // moving right
  EXPECT_EQ(board::FacingAngle({3, 5}, {4, 5}), 90.0f);         // left
  EXPECT_EQ(board::FacingAngle({4, 6}, {4, 5}), 0.0f);          // up
  EXPECT_EQ(board::FacingAngle({4, 4}, {4, 5}), 180.0f);        // down
  EXPECT_EQ(board::FacingAngle({9, 6}, {4, 5}), 270.0f);        // mostly right
  EXPECT_EQ(board::FacingAngle({5, 6}, {4, 5}), std::nullopt);  // exact diagonal
  EXPECT_EQ(board::FacingAngle({4, 5}, {4, 5}), std::nullopt);  // same cell
  EXPECT_EQ(board::TurnDelta(90.0f, 90.0f), 360.0f);            // a full spin
  EXPECT_EQ(board::TurnDelta(270.0f, 0.0f), -270.0f);           // never the shorter way
  EXPECT_EQ(board::TurnDelta(-90.0f, 0.0f), -270.0f);           // read as 0..360
  EXPECT_EQ(board::TurnDelta(450.0f, 180.0f), 90.0f);
}

TEST(PixelPerfectFilter, DropsCornersAndPaintsOneMoveLate) {
  // (cell given, cell painted or dead)
  struct Step {
    Int2 in;
    Int2 out;
  };
  const Int2 D = PixelPerfectFilter::dead;
  const std::vector<std::vector<Step>> strokes = {
      // An L step: the corner (1, 0) is dropped when (1, 1) arrives. The second cell hands back
      // the first one again, which is already painted.
      {{{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}, {{1, 1}, {1, 1}}},
      // A straight line: each cell is painted when the next one is reached.
      {{{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}, {{2, 0}, {1, 0}}},
      // Holding still paints nothing new.
      {{{4, 4}, {4, 4}}, {{4, 4}, D}, {{4, 4}, D}, {{5, 4}, {4, 4}}, {{5, 4}, D}},
      // A staircase keeps only the diagonal.
      {{{0, 0}, {0, 0}}, {{1, 0}, {0, 0}}, {{1, 1}, {1, 1}}, {{2, 1}, {1, 1}}, {{2, 2}, {2, 2}}},
      // A skip between frames fills no gap.
      {{{0, 0}, {0, 0}}, {{5, 0}, {0, 0}}, {{9, 0}, {5, 0}}},
  };
  for (size_t s = 0; s < strokes.size(); ++s) {
    SCOPED_TRACE(s);
    PixelPerfectFilter f;
    for (const Step& step : strokes[s])
      EXPECT_EQ(f.Add(step.in.x, step.in.y), step.out);
  }
  PixelPerfectFilter f;
  f.Add(0, 0);
  f.Add(1, 0);
  f.Add(2, 0);
  EXPECT_EQ(f.now, Int2(2, 0));  // what the release paints
}

TEST(MirrorCells, OrderOfTheCopies) {
  std::array<Int2, 4> out{};
  ASSERT_EQ(MirrorCells({2, 3}, true, true, out), 4);
  EXPECT_EQ(out, (std::array<Int2, 4>{Int2(2, 3), Int2(2, 12), Int2(13, 3), Int2(13, 12)}));
  ASSERT_EQ(MirrorCells({2, 3}, true, false, out), 2);
  EXPECT_EQ(out[1], Int2(2, 12));
  ASSERT_EQ(MirrorCells({2, 3}, false, true, out), 2);
  EXPECT_EQ(out[1], Int2(13, 3));
  EXPECT_EQ(MirrorCells({7, 8}, false, false, out), 1);
}

TEST(FloodSearch, RegionsByIndexInBreadthFirstOrder) {
  // 4-connected only; the 1 at the diagonal is not reached, nor the 2 of the same colour class.
  const Grid2<int> g = FromRows({
      "1.1",
      "112",
      "1.1",
  });
  std::vector<Int2> region;
  FloodSearch(g, {0, 1}, region);
  EXPECT_EQ(region, (std::vector<Int2>{{0, 1}, {1, 1}, {0, 2}, {0, 0}}));
  // Empty cells form regions too; the whole rest of the board is one region here.
  FloodSearch(g, {1, 0}, region);
  EXPECT_EQ(region.size(), 1u);  // boxed in by 1s and the board edge
  FloodSearch(g, {5, 5}, region);
  EXPECT_EQ(region.size(), 256u - 9u + 1u);  // everything but the 3 x 3 corner, plus (1, 2)
  EXPECT_EQ(region.front(), Int2(5, 5));
  EXPECT_EQ(region[1], Int2(6, 5));  // right first
  EXPECT_EQ(region[2], Int2(4, 5));  // then left, up, down
  EXPECT_EQ(region[3], Int2(5, 6));
  EXPECT_EQ(region[4], Int2(5, 4));
  // Two indices are two regions even when a palette gives them one colour.
  FloodSearch(g, {2, 1}, region);
  EXPECT_EQ(region, (std::vector<Int2>{{2, 1}}));
}

TEST(PictureShift, EdgeLineIsLostAndTheOtherEmptied) {
  Grid2<int> g = Blank();
  g(15, 4) = 2;  // on the right edge
  g(3, 4) = 1;
  std::vector<Int2> emptied;
  ASSERT_TRUE(ShiftPicture(g, 0, emptied));
  EXPECT_EQ(g(4, 4), 1);
  EXPECT_EQ(g(15, 4), -1);  // column 14 moved in (empty); the old column 15 is gone
  EXPECT_EQ(g(3, 4), -1);
  // 256 cells minus the one that now holds paint.
  EXPECT_EQ(emptied.size(), 255u);
  EXPECT_EQ(emptied.front(), Int2(15, 0));  // copies first, x from 15 down, y up
  EXPECT_EQ(emptied.back(), Int2(0, 15));   // then the new edge column
  // Four shifts back do not bring the lost column back.
  ASSERT_TRUE(ShiftPicture(g, 2, emptied));
  EXPECT_EQ(g(3, 4), 1);
  for (int y = 0; y < 16; ++y)
    EXPECT_EQ(g(15, y), -1);
  for (int d = 0; d < 4; ++d) {
    SCOPED_TRACE(d);
    Grid2<int> p = Blank();
    p(7, 7) = 4;
    const Int2 moved[] = {{8, 7}, {7, 8}, {6, 7}, {7, 6}};
    ASSERT_TRUE(ShiftPicture(p, d, emptied));
    EXPECT_EQ(p[moved[d]], 4);
    EXPECT_EQ(p(7, 7), -1);
  }
  Grid2<int> before = g;
  EXPECT_FALSE(ShiftPicture(g, 4, emptied));
  EXPECT_EQ(g, before);
}

TEST(UndoHistory, KeepsMaxPlusOneSnapshots) {
  UndoHistory h;  // max 9
  Grid2<int> g = Blank();
  for (int i = 0; i < 11; ++i) {
    g(i, 0) = 0;
    h.Push(g);
  }
  EXPECT_EQ(h.size(), 10);
  EXPECT_EQ(h.olds().front()(0, 0), 0);
  EXPECT_EQ(h.olds().front()(1, 0), 0);  // the first snapshot (only (0, 0)) was dropped
  EXPECT_EQ(h.olds().front()(2, 0), -1);
  EXPECT_TRUE(SamePicture(h.Newest(), g));
  g(15, 15) = 3;
  EXPECT_FALSE(SamePicture(h.Newest(), g));
}

TEST(SaveCheck, ChecksInOrder) {
  Grid2<int> painted = Blank();
  painted(3, 3) = 0;
  struct Case {
    std::string name;
    bool paint;
    std::string tip;
  };
  const Case cases[] = {
      {"", false, "先给这幅画起个名字"},
      {"", true, "先给这幅画起个名字"},
      {"a]b", false, "名字里不能有“]”"},
      {"猫]", true, "名字里不能有“]”"},
      {"cat", false, "画板还是空的，先画点什么"},
      {"ca^t", true, ""},  // the separator itself is fine: it is stored one higher
      {"小猫", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CheckBeforeSave(c.name, c.paint ? painted : Blank()), c.tip);
  }
}

}  // namespace
