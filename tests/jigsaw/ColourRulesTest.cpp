// The colour-class puzzle's rules on their own: values, conditions, classes and tints, the
// selection shapes, pieces and the score.
#include <gtest/gtest.h>

#include "jigsaw/ColourRules.h"

using namespace colour;

namespace {

Conditions Only(std::initializer_list<int> presses) {
  Conditions c;
  for (int p : presses)
    c.Press(p);
  return c;
}

constexpr int kFei = 0, kQuan = 1, kYu = 2, kHuo = 3, kTong = 4;

}  // namespace

TEST(ColourValues, OperationsUnderEachCondition) {
  struct Case {
    const char* what;
    Conditions c;
    Operation op;
    CellValues cell, step, expect;
  };
  const Case cases[] = {
      {"all + add from zero", Only({kQuan}), Operation::add, {0, 0}, {1, 1}, {1, 1}},
      {"all + add again", Only({kQuan}), Operation::add, {1, 1}, {1, 1}, {2, 2}},
      {"all + sub", Only({kQuan}), Operation::subtract, {3, -2}, {1, -1}, {2, -1}},
      {"both: 0 is not positive", Only({kYu}), Operation::add, {0, 5}, {1, 1}, {0, 6}},
      {"either: the step is positive", Only({kHuo}), Operation::add, {0, -5}, {1, 0}, {1, -5}},
      {"either: neither positive", Only({kHuo}), Operation::add, {-2, 0}, {-1, 0}, {-2, 0}},
      {"same sign + zero with step 0 changes nothing",
       Only({kTong}),
       Operation::zero,
       {4, -3},
       {0, 0},
       {4, -3}},
      {"same sign + not + zero zeroes",
       Only({kTong, kFei}),
       Operation::zero,
       {4, -3},
       {0, 0},
       {0, 0}},
      {"not alone changes every value", Only({kFei}), Operation::add, {-7, 3}, {1, -1}, {-6, 2}},
      {"not alone + zero", Only({kFei}), Operation::zero, {-7, 3}, {1, 1}, {0, 0}},
      {"all + reverse ignores the step",
       Only({kQuan}),
       Operation::reverse,
       {5, -4},
       {0, 0},
       {-5, 4}},
      {"same sign + reverse reads the step's sign",
       Only({kTong}),
       Operation::reverse,
       {5, -4},
       {1, 1},
       {-5, -4}},
      {"both + reverse", Only({kYu}), Operation::reverse, {5, 6}, {1, -1}, {-5, 6}},
  };
  for (const Case& k : cases)
    EXPECT_EQ(CellValues::Apply(k.op, k.cell, k.step, k.c), k.expect) << k.what;
}

TEST(ColourValues, ConditionButtons) {
  struct Case {
    const char* what;
    std::initializer_list<int> presses;
    Conditions expect;
    int blockIf;
  };
  auto make = [](bool fei, bool quan, bool yu, bool huo, bool tong) {
    return Conditions{fei, quan, yu, huo, tong};
  };
  const Case cases[] = {
      {"the panel's start", {kQuan}, make(0, 1, 0, 0, 0), 0},
      {"not clears all", {kQuan, kFei}, make(1, 0, 0, 0, 0), 0},
      {"modes exclude each other", {kYu, kHuo}, make(0, 0, 0, 1, 0), 1},
      {"not with both", {kYu, kFei}, make(1, 0, 1, 0, 0), -2},
      {"not twice keeps both", {kYu, kFei, kFei}, make(0, 0, 1, 0, 0), 2},
      {"not twice keeps either", {kHuo, kFei, kFei}, make(0, 0, 0, 1, 0), 1},
      {"not twice keeps same sign", {kTong, kFei, kFei}, make(0, 0, 0, 0, 1), 2},
      {"not twice after all turns it off, all again", {kQuan, kFei, kFei}, make(0, 1, 0, 0, 0), 0},
      {"not twice on its own turns it off", {kFei, kFei}, make(0, 1, 0, 0, 0), 0},
      {"all clears not", {kHuo, kFei, kQuan}, make(0, 1, 0, 0, 0), 0},
      {"not, then a mode keeps not", {kFei, kTong}, make(1, 0, 0, 0, 1), -2},
      {"out of range does nothing", {kHuo, 5, -1}, make(0, 0, 0, 1, 0), 1},
  };
  for (const Case& k : cases) {
    Conditions c;
    for (int p : k.presses)
      c.Press(p);
    EXPECT_EQ(c, k.expect) << k.what;
    EXPECT_EQ(c.Combination(), k.blockIf) << k.what;
  }
}

TEST(ColourValues, StepSwitchAndIcons) {
  // plus (1) and minus (0) presses from each step
  EXPECT_EQ(StepAfterPress(0, 1), 1);
  EXPECT_EQ(StepAfterPress(1, 1), 0);
  EXPECT_EQ(StepAfterPress(-1, 1), 1);
  EXPECT_EQ(StepAfterPress(0, 0), -1);
  EXPECT_EQ(StepAfterPress(1, -3), -1);
  EXPECT_EQ(StepAfterPress(-1, 0), 0);
  // Icons renew when a value leaves zero, changes sign or returns to zero.
  EXPECT_TRUE(SignNeedsRenewal(0, 1));
  EXPECT_FALSE(SignNeedsRenewal(0, 0));
  EXPECT_TRUE(SignNeedsRenewal(3, -3));
  EXPECT_TRUE(SignNeedsRenewal(-2, 0));
  EXPECT_FALSE(SignNeedsRenewal(2, 2));
  EXPECT_FALSE(SignNeedsRenewal(2, 7));
  // Stored values are bounded well below overflow, but the test must not overflow either way.
  EXPECT_FALSE(SignNeedsRenewal(100000, 100000));
}

TEST(ColourValues, ClassesAndTints) {
  EXPECT_EQ(ClassOf(1, 1), ColourClass::cyan);
  EXPECT_EQ(ClassOf(2, -1), ColourClass::white);
  EXPECT_EQ(ClassOf(-1, -9), ColourClass::black);
  EXPECT_EQ(ClassOf(-1, 1), ColourClass::red);
  EXPECT_EQ(ClassOf(5, 0), ColourClass::grey);
  EXPECT_EQ(ClassOf(0, -5), ColourClass::grey);

  const Rgba pic(0.6f, 0.3f, 0.2f, 1.0f);
  // One step already decides the class but leaves the colour as it is.
  EXPECT_EQ(TintedColour(pic, 1, 1), pic);
  EXPECT_EQ(TintedColour(pic, -1, -1), pic);
  const float l = 0.2125f * 0.6f + 0.7154f * 0.3f + 0.0721f * 0.2f;
  const Rgba two = TintedColour(pic, 2, 2);
  EXPECT_NEAR(two.r, (l + (0.6f - l) * 1.05f) * 1.046f, 1e-5f);
  EXPECT_NEAR(two.b, (l + (0.2f - l) * 1.05f) * 1.046f, 1e-5f);
  // Far values saturate at 21.
  EXPECT_EQ(TintedColour(pic, 500, -500), TintedColour(pic, 21, -21));
  EXPECT_NEAR(TintedColour(pic, -21, 0).g, 0.3f * 0.1f, 1e-5f);
  // Inactive cells show the neutral colour whatever their values.
  const Rgba neutral(0.9f, 0.9f, 0.9f, 1.0f);
  EXPECT_EQ(ShownColour(false, pic, neutral, 7, 7), neutral);
  EXPECT_EQ(ShownColour(true, pic, neutral, 7, 7), TintedColour(pic, 7, 7));
  const Rgba k = SignTint(pic, pic);
  EXPECT_NEAR(k.r, 0.4f + (0.6f - 0.4f) * 0.35f, 1e-5f);
  EXPECT_FLOAT_EQ(k.a, 0.3f);
}

TEST(ColourPointer, CellUnderWorldPoint) {
  EXPECT_EQ(CellAtWorld({0.0f, 0.0f}), Int2(0, 0));
  EXPECT_EQ(CellAtWorld({2.5f, 2.49f}), Int2(3, 2));
  EXPECT_EQ(CellAtWorld({-0.5f, -0.5f}), Int2(0, 0));
  EXPECT_EQ(CellAtWorld({-0.51f, 3.0f}), kNoCell);
  EXPECT_EQ(CellAtWorld({3.0f, 15.51f}), kNoCell);
  // Exactly 15.5 passes the test and gives 16, which is no cell of the board.
  EXPECT_EQ(CellAtWorld({15.5f, 15.5f}), Int2(16, 16));
  EXPECT_FALSE(OnBoard(CellAtWorld({15.5f, 3.0f})));
}

TEST(ColourShapes, SizesAndLooks) {
  const LaidShape a = LayShape({2, 2}, {6, 2});
  EXPECT_NEAR(a.size, 4.12f, 1e-5f);
  EXPECT_TRUE(a.big());
  EXPECT_EQ(a.centre, Float2(4.0f, 2.0f));
  EXPECT_NEAR(a.angle, 90.0f, 1e-4f);  // up turned toward the start, on the left
  const LaidShape b = LayShape({2, 2}, {3, 4});
  EXPECT_NEAR(b.size, std::sqrt(5.0f) + 0.12f, 1e-5f);
  EXPECT_FALSE(b.big());
}

TEST(ColourShapes, CellsInsideEachShape) {
  auto count = [](const CellSet& s) {
    return static_cast<int>(std::count(s.begin(), s.end(), true));
  };
  // A line along a row takes just that row, ends included.
  const CellSet line =
      SelectCells(ShapeKind::line, ShapeMarkers(ShapeKind::line, LayShape({2, 2}, {6, 2})));
  EXPECT_EQ(count(line), 5);
  for (int x = 2; x <= 6; ++x)
    EXPECT_TRUE(line[CellIndex(x, 2)]);
  // A square of 4.12 about (4, 4) reaches 2.06 each way: centres 2..6 on both axes.
  const CellSet square =
      SelectCells(ShapeKind::square, ShapeMarkers(ShapeKind::square, LayShape({4, 2}, {4, 6})));
  EXPECT_EQ(count(square), 25);
  // Rims and edges count as inside.
  EXPECT_TRUE(InCircle({3, 0}, {0, 0}, {0, 3}));
  EXPECT_FALSE(InCircle({3, 1}, {0, 0}, {0, 3}));
  EXPECT_TRUE(InQuadrilateral({1, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}));
  EXPECT_TRUE(InQuadrilateral({0.5f, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 0}));  // the other winding
  EXPECT_TRUE(InTriangle({1, 0}, {0, 2}, {2, 0}, {0, 0}));
  // A counter-clockwise triangle selects nothing, not even its own centre.
  EXPECT_FALSE(InTriangle({0.5f, 0.5f}, {0, 0}, {2, 0}, {0, 2}));
  EXPECT_EQ(count(SelectCells(ShapeKind::triangle, {{0, 0}, {15, 0}, {0, 15}})), 0);
  EXPECT_GT(count(SelectCells(ShapeKind::triangle,
                              ShapeMarkers(ShapeKind::triangle, LayShape({8, 12}, {8, 2})))),
            20);
  // The circle: drag across its diameter, rim cells included.
  const CellSet circle =
      SelectCells(ShapeKind::circle, ShapeMarkers(ShapeKind::circle, LayShape({5, 5}, {9, 5})));
  EXPECT_TRUE(circle[CellIndex(7, 7)]);
  EXPECT_TRUE(circle[CellIndex(5, 5)]);
  EXPECT_FALSE(circle[CellIndex(5, 7)]);
  // Nothing laid: every marker far away, nothing inside.
  EXPECT_EQ(count(SelectCells(ShapeKind::square, ShapeMarkers(ShapeKind::square, LaidShape{}))), 0);
}

TEST(ColourShapes, ActivationCombinations) {
  CellSet a{}, s{};
  a[0] = a[1] = true;  // active: 0, 1
  s[1] = s[2] = true;  // selected: 1, 2
  struct Case {
    int blockIf;
    std::array<bool, 4> first;  // cells 0..3 after
  };
  const Case cases[] = {
      {0, {false, true, true, false}},    // all: exactly the selection
      {1, {true, true, true, false}},     // either: only grows
      {2, {false, true, false, false}},   // both / same sign: only shrinks
      {-1, {false, false, false, true}},  // not + either: neither active nor selected
      {-2, {true, false, true, true}},    // not + both
  };
  for (const Case& k : cases) {
    CellSet after = a;
    CombineActivation(after, s, k.blockIf);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(after[i], k.first[i]) << k.blockIf << " cell " << i;
    EXPECT_EQ(after[200], k.blockIf < 0) << k.blockIf;
  }
}

TEST(ColourPieces, CompleteByClassAndNeighbours) {
  std::array<ColourClass, kCells> classes{};
  OwnerMap owner;
  owner.fill(-1);
  const std::vector<Int2> domino = {{0, 0}, {1, 0}};
  std::vector<Piece> pieces = {MakePiece({2, 2}, domino, 0, ColourClass::grey),
                               MakePiece({2, 3}, domino, 0, ColourClass::grey),
                               MakePiece({4, 2}, {{0, 0}}, 1, ColourClass::grey)};
  for (int k = 0; k < 3; ++k)
    for (Int2 p : pieces[k].points)
      owner[CellIndex(p.x, p.y)] = k;
  EXPECT_EQ(pieces[0].neighbours.size(), 6u);
  auto paint = [&classes](Int2 p, ColourClass c) { classes[CellIndex(p.x, p.y)] = c; };
  paint({2, 2}, ColourClass::cyan);
  paint({3, 2}, ColourClass::cyan);
  paint({2, 3}, ColourClass::red);
  paint({3, 3}, ColourClass::black);
  paint({4, 2}, ColourClass::white);
  // An uncovered cyan cell beside the cyan piece does not spoil it.
  paint({2, 1}, ColourClass::cyan);
  EXPECT_TRUE(DecideComplete(pieces[0], owner, classes));
  EXPECT_EQ(pieces[0].color, ColourClass::cyan);
  EXPECT_FALSE(DecideComplete(pieces[1], owner, classes));  // two classes
  EXPECT_EQ(pieces[1].color, ColourClass::grey);
  EXPECT_TRUE(DecideComplete(pieces[2], owner, classes));
  // A cyan cell of a neighbouring piece makes it incomplete again.
  paint({3, 3}, ColourClass::cyan);
  EXPECT_FALSE(DecideComplete(pieces[0], owner, classes));
  // Grey never completes.
  paint({4, 2}, ColourClass::grey);
  EXPECT_FALSE(DecideComplete(pieces[2], owner, classes));
}

TEST(ColourPieces, ShareAndCompleteness) {
  std::array<ColourClass, kCells> classes{};
  OwnerMap owner;
  owner.fill(-1);
  std::vector<Piece> pieces;
  // Five single cells in a row with gaps, four of them cyan.
  for (int k = 0; k < 5; ++k) {
    pieces.push_back(MakePiece({2 * k, 0}, {{0, 0}}, 0, ColourClass::grey));
    owner[CellIndex(2 * k, 0)] = k;
    classes[CellIndex(2 * k, 0)] = k < 4 ? ColourClass::cyan : ColourClass::grey;
  }
  EXPECT_FLOAT_EQ(CompleteShare(pieces, owner, classes), 0.8f);
  std::vector<Piece> none;
  EXPECT_FLOAT_EQ(CompleteShare(none, owner, classes), 1.0f);

  EXPECT_EQ(CompletenessOf(0.0f), 10);
  EXPECT_EQ(CompletenessOf(99.0f / 100.0f), 1000);
  EXPECT_EQ(CompletenessOf(1.0f), 1010);
  EXPECT_EQ(CompletenessOf(0.8f), 810);
  EXPECT_EQ(CompletenessText(10), "1.0%");
  EXPECT_EQ(CompletenessText(523), "52.3%");
  EXPECT_EQ(CompletenessText(1000), "100%完成度达成");
}

TEST(ColourPieces, PlacementFits) {
  OwnerMap owner;
  owner.fill(-1);
  const std::vector<Int2> ell = {{0, 0}, {0, 1}, {1, 0}};
  EXPECT_TRUE(Fits(owner, {14, 14}, ell));
  EXPECT_FALSE(Fits(owner, {15, 3}, ell));  // off the right edge
  EXPECT_FALSE(Fits(owner, {3, -1}, ell));
  owner[CellIndex(4, 5)] = 0;
  EXPECT_FALSE(Fits(owner, {4, 4}, ell));
  EXPECT_TRUE(Fits(owner, {5, 5}, ell));
}
