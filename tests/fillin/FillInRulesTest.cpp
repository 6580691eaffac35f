// The fill-in puzzle's rules without a scene: cutting a board, the drop test, squeezing and
// swapping, the completeness, and the check of a stored state before the game trusts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "fillin/FillInGame.h"
#include "fillin/FillInRules.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;
const PieceCatalogue& Bag() {
  return PieceCatalogue::BuiltIn();
}

// Two dominoes side by side at (4, 4) and (6, 4), a square at (4, 6), a single cell at (9, 9);
// everything else fixed.
fillin::Board Fixture() {
  return MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kSquare, {4, 6}}, {kMono, {9, 9}}});
}

TEST(FillInRules, DropTestAndItsEffectsOnTheBoard) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, Int2>> placed;  // placed before the test: piece, anchor
    int piece;
    Int2 at;
    bool can;
    std::vector<int> swap;
    std::vector<int> parkedAfter;  // pieces unplaced after the drop
  };
  const std::vector<Case> cases = {
      {"partly on fixed cells", {}, 2, {5, 4}, false, {}, {0, 1, 2, 3}},
      {"first cell on a fixed cell", {}, 0, {3, 4}, false, {}, {0, 1, 2, 3}},
      {"over empty holes of two homes", {}, 1, {5, 4}, true, {}, {0, 2, 3}},
      {"two cells of one placed piece listed once", {{2, {4, 6}}}, 0, {4, 7}, true, {2}, {1, 2, 3}},
      {"squeezing two placed pieces",
       {{0, {4, 4}}, {1, {6, 4}}},
       1,
       {5, 4},
       true,
       {0, 1},
       {0, 2, 3}},
      {"a same-shape swap", {{0, {4, 4}}}, 1, {4, 4}, true, {0}, {0, 2, 3}},
  };
  for (const Case& c : cases) {
    fillin::Board b = Fixture();
    for (auto [piece, at] : c.placed)
      Place(b, piece, at);
    std::vector<int> swap = {99};
    EXPECT_EQ(fillin::CanDrop(b, Bag(), c.at, c.piece, swap), c.can) << c.what;
    if (!c.can) continue;
    EXPECT_EQ(swap, c.swap) << c.what;
    fillin::Squeeze(b, Bag(), swap);
    fillin::Insert(b, Bag(), c.at, c.piece);
    std::vector<int> parked;
    for (int i = 0; i < 4; ++i)
      if (!b.placed[i]) {
        parked.push_back(i);
        EXPECT_EQ(b.placedAt[i], fillin::kParked) << c.what;
      }
    EXPECT_EQ(parked, c.parkedAfter) << c.what;
    // The dropped piece holds its cells; every other hole cell of a squeezed piece is empty.
    for (Int2 p : Bag().shapes[b.shapes[c.piece]].points)
      EXPECT_EQ(b.cells[fillin::Cell(c.at + p)], c.piece) << c.what;
    std::string why;
    EXPECT_TRUE(fillin::IsSoundBoard(b, Bag(), &why)) << c.what << ": " << why;
  }
}

TEST(FillInRules, CompletenessFollowsThePlacedShareAndCanFall) {
  for (auto [placed, pieces, stored] : std::vector<std::tuple<int, int, int>>{
           {1, 60, 8}, {30, 60, 260}, {7, 9, 404}, {60, 60, 520}}) {
    fillin::Board b;
    b.placed.assign(pieces, false);
    for (int i = 0; i < placed; ++i)
      b.placed[i] = true;
    EXPECT_EQ(fillin::Completeness(fillin::PlacedShare(b)), stored) << placed << "/" << pieces;
  }
  // A drop that squeezes out two pieces leaves fewer placed than before it.
  fillin::Board b = Fixture();
  Place(b, 0, {4, 4});
  Place(b, 1, {6, 4});
  const int before = fillin::Completeness(fillin::PlacedShare(b));
  std::vector<int> swap;
  ASSERT_TRUE(fillin::CanDrop(b, Bag(), {5, 4}, 1, swap));
  fillin::Squeeze(b, Bag(), swap);
  fillin::Insert(b, Bag(), {5, 4}, 1);
  EXPECT_LT(fillin::Completeness(fillin::PlacedShare(b)), before);
}

TEST(FillInRules, CuttingSkipsShapesThatLeaveTheBoardOrMeetAHome) {
  // Draws: the attempt count, then x, y, shape for each attempt.
  std::vector<int> draws = {3, 0, 0, kI4, 5, 5, kSquare, 6, 5, kMono};
  size_t next = 0;
  auto random = [&](int lo, int hi) {
    const int v = draws[next++];
    EXPECT_TRUE(v >= lo && v < hi);
    return v;
  };
  draws[0] = 60;  // the count is drawn from 60..119; only the first three attempts are given
  draws.resize(1 + 3 * 60, 0);
  for (size_t k = 10; k < draws.size(); k += 3)
    draws[k] = draws[k + 1] = 15, draws[k + 2] = kI4;  // every later attempt sticks out
  const fillin::Board b = fillin::CutBoard(Bag(), random);
  EXPECT_EQ(b.shapes, (std::vector<int>{kSquare}));  // I4 at (0, 0) sticks out; (6, 5) is taken
  EXPECT_EQ(b.homes, (std::vector<Int2>{{5, 5}}));
  EXPECT_EQ(b.cells[fillin::Cell({6, 6})], fillin::kEmpty);
  EXPECT_EQ(b.cells[fillin::Cell({7, 5})], fillin::kFixed);
}

// The pad steps toward the marker nearest to the finger, wherever the finger is: markers stand on
// a circle around the pad's centre, so that is the marker whose direction is nearest the
// finger's.
TEST(FillInRules, PadDirectionIsTheMarkerNearestTheFinger) {
  const Float2 centre(500, 500);
  const struct {
    Float2 finger;
    Int2 step;
  } cases[] = {
      {{600, 500}, {1, 0}},   {{600, 600}, {1, 1}},     {{500, 600}, {0, 1}},
      {{400, 640}, {-1, 1}},  {{400, 500}, {-1, 0}},    {{300, 310}, {-1, -1}},
      {{505, 100}, {0, -1}},  {{800, 300}, {1, -1}},    {{520, 510}, {1, 1}},
      {{10000, 520}, {1, 0}}, {{-900, -880}, {-1, -1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fillin::kPadSteps[fillin::PadDirection(c.finger, centre)], c.step)
        << c.finger.x << "," << c.finger.y;
}

// A step is cut on each axis where any cell of the piece would leave the board.
TEST(FillInRules, StepsAreCutOnTheAxisThatLeavesTheBoard) {
  const struct {
    int shape;
    Int2 at, dir, step;
  } cases[] = {
      {kDomino, {14, 7}, {1, 1}, {0, 1}},  {kDomino, {14, 15}, {1, 1}, {0, 0}},
      {kDomino, {0, 0}, {-1, -1}, {0, 0}}, {kDomino, {5, 5}, {1, -1}, {1, -1}},
      {kI4, {1, 5}, {-1, 0}, {0, 0}},      {kI4, {13, 5}, {1, 0}, {0, 0}},
      {kI4, {12, 0}, {1, -1}, {1, 0}},     {kSquare, {14, 14}, {1, 1}, {0, 0}},
      {kSquare, {0, 14}, {-1, 1}, {0, 0}}, {kMono, {15, 0}, {-1, 1}, {-1, 1}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(fillin::CutStep(Bag().shapes[c.shape].points, c.at, c.dir), c.step)
        << c.shape << " at " << c.at.x << "," << c.at.y;
}

// The stored text is exactly the compact form, members in their order.
TEST(FillInState, StoredFormIsCompactAndInOrder) {
  fillin::Board b = MakeBoard({{kMono, {1, 2}}});
  Place(b, 0, {1, 2});
  const std::string text = State(b, 2, 7, 3);
  std::string map;
  for (int c = 0; c < 256; ++c)
    map += (c ? "," : "") + std::to_string(c == fillin::Cell({1, 2}) ? 0 : -2);
  EXPECT_EQ(text,
            "{\"isNew\":false,\"Indexs\":[0],\"oldPoss\":[{\"x\":1,\"y\":2}],\"isDowns\":[true],"
            "\"nowPoss\":[{\"x\":1,\"y\":2,\"z\":0}],\"blockMap\":[" +
                map + "],\"pintuEnd\":true,\"findCnt\":2,\"s\":7,\"m\":3}");
  std::string why;
  ASSERT_TRUE(ReadFillInGame(text, Bag(), &why)) << why;
}

TEST(FillInState, OutsideDataThatIsNoBoardIsRefused) {
  fillin::Board good = Fixture();
  Place(good, 2, {4, 6});
  const nlohmann::json base = nlohmann::json::parse(State(good));
  struct Case {
    const char* what;
    std::function<void(nlohmann::json&)> damage;
  };
  const std::vector<Case> cases = {
      {"the other puzzle's state",
       [](nlohmann::json& j) {
         j = {{"isNew", false}, {"score", 3}};
       }},
      {"a list missing", [](nlohmann::json& j) { j.erase("nowPoss"); }},
      {"lists of different lengths", [](nlohmann::json& j) { j["isDowns"].push_back(false); }},
      {"a shape beyond the catalogue", [](nlohmann::json& j) { j["Indexs"][3] = 5000; }},
      {"a home off the board", [](nlohmann::json& j) { j["oldPoss"][3]["x"] = 16; }},
      {"two homes overlapping", [](nlohmann::json& j) { j["oldPoss"][1]["x"] = 5; }},
      {"a cell code outside every home", [](nlohmann::json& j) { j["blockMap"][0] = -1; }},
      {"a fixed code inside a home",
       [](nlohmann::json& j) {
         j["blockMap"][fillin::Cell({9, 9})] = -2;
       }},
      {"a code naming an unplaced piece",
       [](nlohmann::json& j) {
         j["blockMap"][fillin::Cell({9, 9})] = 3;
       }},
      {"a placed piece without its cells",
       [](nlohmann::json& j) {
         j["blockMap"][fillin::Cell({4, 6})] = -1;
       }},
      {"255 codes", [](nlohmann::json& j) { j["blockMap"].erase(j["blockMap"].size() - 1); }},
      {"a wrongly typed member", [](nlohmann::json& j) { j["Indexs"][0] = "one"; }},
      {"four hints used", [](nlohmann::json& j) { j["findCnt"] = 4; }},
      {"60 seconds", [](nlohmann::json& j) { j["s"] = 60; }},
      {"minutes below zero", [](nlohmann::json& j) { j["m"] = -1; }},
      {"more than 256 pieces",
       [](nlohmann::json& j) {
         for (int k = 0; k < 257; ++k)
           for (const char* l : {"Indexs", "oldPoss", "isDowns", "nowPoss"})
             j[l].push_back(j[l][0]);
       }},
  };
  for (const Case& c : cases) {
    nlohmann::json j = base;
    c.damage(j);
    std::string why;
    EXPECT_FALSE(ReadFillInGame(j.dump(), Bag(), &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
  EXPECT_FALSE(ReadFillInGame("{\"isNew\":tr", Bag(), nullptr));
  // The end flag follows from the pieces, whatever the text says.
  nlohmann::json j = base;
  j["pintuEnd"] = true;
  std::optional<FillInGame> r = ReadFillInGame(j.dump(), Bag(), nullptr);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->Ended());
}

}  // namespace
