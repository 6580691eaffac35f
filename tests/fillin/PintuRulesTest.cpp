// The fill-in puzzle's rules without a scene: cutting a board, the drop test, squeezing and
// swapping, the completeness, and the check of a stored state before the game trusts it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "fillin/MouseCtrl.h"
#include "fillin/PintuData.h"
#include "fillin/PintuRules.h"
#include "tests/fillin/PintuTestSupport.h"

namespace {

using namespace pintutest;
const TetrisBag& Bag() {
  return TetrisBag::BuiltIn();
}

// Two dominoes side by side at (4, 4) and (6, 4), a square at (4, 6), a single cell at (9, 9);
// everything else fixed.
pintu::Board Fixture() {
  return MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kSquare, {4, 6}}, {kMono, {9, 9}}});
}

TEST(PintuRules, DropTestAndItsEffectsOnTheBoard) {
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
    pintu::Board b = Fixture();
    for (auto [piece, at] : c.placed)
      Place(b, piece, at);
    std::vector<int> swap = {99};
    EXPECT_EQ(pintu::CanDrop(b, Bag(), c.at, c.piece, swap), c.can) << c.what;
    if (!c.can) continue;
    EXPECT_EQ(swap, c.swap) << c.what;
    pintu::Squeeze(b, Bag(), swap);
    pintu::Insert(b, Bag(), c.at, c.piece);
    std::vector<int> parked;
    for (int i = 0; i < 4; ++i)
      if (!b.isDowns[i]) {
        parked.push_back(i);
        EXPECT_EQ(b.nowPoss[i], pintu::kNowDie) << c.what;
      }
    EXPECT_EQ(parked, c.parkedAfter) << c.what;
    // The dropped piece holds its cells; every other hole cell of a squeezed piece is empty.
    for (Int2 p : Bag().tetrisDatas[b.Indexs[c.piece]].points)
      EXPECT_EQ(b.blockMap[pintu::Cell(c.at + p)], c.piece) << c.what;
    std::string why;
    EXPECT_TRUE(pintu::IsSoundBoard(b, Bag(), &why)) << c.what << ": " << why;
  }
}

TEST(PintuRules, CompletenessFollowsThePlacedShareAndCanFall) {
  for (auto [placed, pieces, stored] : std::vector<std::tuple<int, int, int>>{
           {1, 60, 8}, {30, 60, 260}, {7, 9, 404}, {60, 60, 520}}) {
    pintu::Board b;
    b.isDowns.assign(pieces, false);
    for (int i = 0; i < placed; ++i)
      b.isDowns[i] = true;
    EXPECT_EQ(pintu::Completeness(pintu::DownProportion(b)), stored) << placed << "/" << pieces;
  }
  // A drop that squeezes out two pieces leaves fewer placed than before it.
  pintu::Board b = Fixture();
  Place(b, 0, {4, 4});
  Place(b, 1, {6, 4});
  const int before = pintu::Completeness(pintu::DownProportion(b));
  std::vector<int> swap;
  ASSERT_TRUE(pintu::CanDrop(b, Bag(), {5, 4}, 1, swap));
  pintu::Squeeze(b, Bag(), swap);
  pintu::Insert(b, Bag(), {5, 4}, 1);
  EXPECT_LT(pintu::Completeness(pintu::DownProportion(b)), before);
}

TEST(PintuRules, CuttingSkipsShapesThatLeaveTheBoardOrMeetAHome) {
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
  const pintu::Board b = pintu::CutBoard(Bag(), random);
  EXPECT_EQ(b.Indexs, (std::vector<int>{kSquare}));  // I4 at (0, 0) sticks out; (6, 5) is taken
  EXPECT_EQ(b.oldPoss, (std::vector<Int2>{{5, 5}}));
  EXPECT_EQ(b.blockMap[pintu::Cell({6, 6})], pintu::kEmpty);
  EXPECT_EQ(b.blockMap[pintu::Cell({7, 5})], pintu::kFixed);
}

TEST(PintuRules, PointerCellTruncatesTowardZero) {
  EXPECT_EQ(MouseCtrl::PosFlot2Int({-0.9f, 2.4f}), Int2(0, 2));
  EXPECT_EQ(MouseCtrl::PosFlot2Int({-1.6f, 2.6f}), Int2(-1, 3));
}

// The stored text is exactly the compact form, members in their order.
TEST(PintuState, StoredFormIsCompactAndInOrder) {
  pintu::Board b = MakeBoard({{kMono, {1, 2}}});
  Place(b, 0, {1, 2});
  const std::string text = State(b, 2, 7, 3);
  std::string map;
  for (int c = 0; c < 256; ++c)
    map += (c ? "," : "") + std::to_string(c == pintu::Cell({1, 2}) ? 0 : -2);
  EXPECT_EQ(text,
            "{\"isNew\":false,\"Indexs\":[0],\"oldPoss\":[{\"x\":1,\"y\":2}],\"isDowns\":[true],"
            "\"nowPoss\":[{\"x\":1,\"y\":2,\"z\":0}],\"blockMap\":[" +
                map + "],\"pintuEnd\":true,\"findCnt\":2,\"s\":7,\"m\":3}");
  std::string why;
  ASSERT_TRUE(ReadPintuState(text, Bag(), &why)) << why;
}

TEST(PintuState, OutsideDataThatIsNoBoardIsRefused) {
  pintu::Board good = Fixture();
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
         j["blockMap"][pintu::Cell({9, 9})] = -2;
       }},
      {"a code naming an unplaced piece",
       [](nlohmann::json& j) {
         j["blockMap"][pintu::Cell({9, 9})] = 3;
       }},
      {"a placed piece without its cells",
       [](nlohmann::json& j) {
         j["blockMap"][pintu::Cell({4, 6})] = -1;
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
    EXPECT_FALSE(ReadPintuState(j.dump(), Bag(), &why)) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
  }
  EXPECT_FALSE(ReadPintuState("{\"isNew\":tr", Bag(), nullptr));
  // The end flag follows from the pieces, whatever the text says.
  nlohmann::json j = base;
  j["pintuEnd"] = true;
  std::optional<PintuRecord> r = ReadPintuState(j.dump(), Bag(), nullptr);
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->pintuEnd);
}

}  // namespace
