// The stored board: written compactly, and read back only when it describes a real board.
#include <gtest/gtest.h>

#include <functional>

#include "jigsaw/BoardRecord.h"

using namespace colour;

namespace {

// Offsets are added to a piece's anchor. The third shape leaves a gap and reaches downward, so a
// piece can leave the board although its anchor is on it.
const std::vector<std::vector<Int2>> kCatalogue = {{{0, 0}}, {{0, 0}, {1, 0}}, {{0, 0}, {0, -2}}};

// A board ReadBoard accepts, covering (0,0), then (3,3) and (4,3), then (7,9) and (7,7). Each
// refusal case spoils one aspect of it, so this board must stay valid.
BoardRecord Board() {
  BoardRecord r;
  r.anchors = {{0, 0}, {3, 3}, {7, 9}};
  r.shapes = {0, 1, 2};
  r.classes = {0, 1, 4};
  r.active.assign(256, false);
  r.active[17] = true;
  r.lightness.assign(256, 0);
  r.saturation.assign(256, 0);
  // The lowest value still accepted; 10001 is refused below.
  r.lightness[5] = -10000;
  r.saturation[6] = 3;
  return r;
}

}  // namespace

TEST(BoardRecord, CompactFormRoundTrips) {
  const BoardRecord r = Board();
  const std::string text = WriteBoard(r);
  EXPECT_EQ(text.find(' '), std::string::npos);
  // Searching backwards from position 0 can match only at the start, so this pins the key names
  // and their order.
  EXPECT_EQ(text.rfind("{\"isNew\":false,\"tetrisPoints\":[{\"x\":0,\"y\":0},", 0), 0u) << text;
  BoardRecord back;
  ASSERT_TRUE(ReadBoard(text, kCatalogue, back));
  EXPECT_EQ(back, r);
}

TEST(BoardRecord, RefusesWhatIsNoBoard) {
  struct Case {
    const char* what;
    std::function<void(BoardRecord&)> spoil;
  };
  const Case cases[] = {
      {"unknown shape", [](BoardRecord& r) { r.shapes[1] = 3; }},
      {"negative shape", [](BoardRecord& r) { r.shapes[0] = -1; }},
      {"lists not parallel", [](BoardRecord& r) { r.classes.pop_back(); }},
      {"off the board",
       [](BoardRecord& r) {
         // The anchor is on the board, but the domino's second cell lands at x = 16.
         r.anchors[1] = {15, 3};
       }},
      {"below the board",
       [](BoardRecord& r) {
         // The second cell lands at y = 1 - 2 = -1.
         r.anchors[2] = {7, 1};
       }},
      {"far anchor",
       [](BoardRecord& r) {
         r.anchors[0] = {2147483647, 0};
       }},
      {"overlap",
       [](BoardRecord& r) {
         // Hits the domino's second cell, (4,3), not its anchor.
         r.anchors[0] = {4, 3};
       }},
      {"class 5", [](BoardRecord& r) { r.classes[0] = 5; }},
      {"short activation", [](BoardRecord& r) { r.active.pop_back(); }},
      {"long values", [](BoardRecord& r) { r.saturation.push_back(0); }},
      {"huge value", [](BoardRecord& r) { r.lightness[9] = 10001; }},
      {"most negative value", [](BoardRecord& r) { r.saturation[9] = -2147483647 - 1; }},
      {"too many pieces",
       [](BoardRecord& r) {
         // One piece more than the 256 cells; the lists grow together so they stay parallel.
         r.anchors.assign(257, {0, 0});
         r.shapes.assign(257, 0);
         r.classes.assign(257, 0);
       }},
  };
  for (const Case& k : cases) {
    BoardRecord r = Board();
    k.spoil(r);
    // Starts filled, so the comparison with an empty record shows that a refusal clears it.
    BoardRecord out = Board();
    std::string why;
    EXPECT_FALSE(ReadBoard(WriteBoard(r), kCatalogue, out, &why)) << k.what;
    EXPECT_EQ(out, BoardRecord{}) << k.what;
    EXPECT_FALSE(why.empty()) << k.what;
  }
  // Texts that are no state at all: the other puzzle's, cut short, the wrong types.
  for (const char* text : {"", "{", "[]", "{\"Indexs\":[1,2]}", "{\"lums\":\"x\"}",
                           "{\"isNew\":false,\"tetrisPoints\":[]}"}) {
    BoardRecord out;
    EXPECT_FALSE(ReadBoard(text, kCatalogue, out)) << text;
  }
}
