// The stored board: written compactly, and read back only when it describes a real board.
#include <gtest/gtest.h>

#include <functional>

#include "jigsaw/JigsawState.h"

using namespace jigsaw;

namespace {

// A shape's number is its index here, so 0 to 2 are valid. Points are offsets from the anchor, and
// the last shape reaches two cells down.
const std::vector<std::vector<Int2>> kCatalogue = {{{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, -2}}};

// A valid board whose pieces cover (0, 0), then (3, 3) and (4, 3), then (7, 9) and (7, 7). Nothing
// overlaps, so a refusal in the cases below comes from the spoiling alone.
StateRecord Board() {
  StateRecord r;
  r.tetrisPoints = {{0, 0}, {3, 3}, {7, 9}};
  r.tetrisNumbers = {0, 1, 2};
  r.tetrisColors = {0, 1, 4};
  r.blockActivate.assign(256, false);
  r.blockActivate[17] = true;
  r.lums.assign(256, 0);
  r.sats.assign(256, 0);
  // The largest magnitude that still reads back; 10001 is refused below.
  r.lums[5] = -10000;
  r.sats[6] = 3;
  return r;
}

}  // namespace

TEST(JigsawState, CompactFormRoundTrips) {
  const StateRecord r = Board();
  const std::string text = WriteState(r);
  EXPECT_EQ(text.find(' '), std::string::npos);
  EXPECT_EQ(text.rfind("{\"isNew\":false,\"tetrisPoints\":[{\"x\":0,\"y\":0},", 0), 0u) << text;
  StateRecord back;
  ASSERT_TRUE(ReadState(text, kCatalogue, back));
  EXPECT_EQ(back, r);
}

TEST(JigsawState, RefusesWhatIsNoBoard) {
  struct Case {
    const char* what;
    std::function<void(StateRecord&)> spoil;
  };
  const Case cases[] = {
      {"unknown shape", [](StateRecord& r) { r.tetrisNumbers[1] = 3; }},
      {"negative shape", [](StateRecord& r) { r.tetrisNumbers[0] = -1; }},
      {"lists not parallel", [](StateRecord& r) { r.tetrisColors.pop_back(); }},
      {"off the board",
       [](StateRecord& r) {
         // Shape 1 also covers the cell to the right, here (16, 3), past the last column, 15.
         r.tetrisPoints[1] = {15, 3};
       }},
      {"below the board",
       [](StateRecord& r) {
         // The anchor itself is on the board, but shape 2 reaches down to (7, -1).
         r.tetrisPoints[2] = {7, 1};
       }},
      {"far anchor",
       [](StateRecord& r) {
         r.tetrisPoints[0] = {2147483647, 0};
       }},
      {"overlap",
       [](StateRecord& r) {
         // Piece 1, anchored at (3, 3), already covers (4, 3).
         r.tetrisPoints[0] = {4, 3};
       }},
      {"class 5", [](StateRecord& r) { r.tetrisColors[0] = 5; }},
      {"short activation", [](StateRecord& r) { r.blockActivate.pop_back(); }},
      {"long values", [](StateRecord& r) { r.sats.push_back(0); }},
      {"huge value", [](StateRecord& r) { r.lums[9] = 10001; }},
      {"most negative value", [](StateRecord& r) { r.sats[9] = -2147483647 - 1; }},
      {"too many pieces",
       [](StateRecord& r) {
         // One piece more than the 256 cells. All three lists grow together, so they stay
         // parallel.
         r.tetrisPoints.assign(257, {0, 0});
         r.tetrisNumbers.assign(257, 0);
         r.tetrisColors.assign(257, 0);
       }},
  };
  for (const Case& k : cases) {
    StateRecord r = Board();
    k.spoil(r);
    // Starts filled, so the comparison with an empty record proves that a failed read clears it.
    StateRecord out = Board();
    std::string why;
    EXPECT_FALSE(ReadState(WriteState(r), kCatalogue, out, &why)) << k.what;
    EXPECT_EQ(out, StateRecord{}) << k.what;
    EXPECT_FALSE(why.empty()) << k.what;
  }
  // Texts that are no state at all: the other puzzle's, cut short, the wrong types.
  for (const char* text : {"", "{", "[]", "{\"Indexs\":[1,2]}", "{\"lums\":\"x\"}",
                           "{\"isNew\":false,\"tetrisPoints\":[]}"}) {
    StateRecord out;
    EXPECT_FALSE(ReadState(text, kCatalogue, out)) << text;
  }
}
