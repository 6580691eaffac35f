// The colour-class puzzle from outside: a replay script opens it from the library, lays a square
// with the finger held down, releases it and goes back, and its dumps show what changed.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Json.h"
#include "jigsaw/BoardRecord.h"
#include "jigsaw/ColourRules.h"
#include "tests/library/LibraryTestSupport.h"
#include "tests/support/ReplayRun.h"

namespace {

using namespace libtest;

TEST(ColourReplay, OpenLayASquareAndGoBack) {
  const std::string library =
      LibraryFile({{"晚霞", Key(3, "晚霞", Picture({50, 50, 50, 50, 50, 6})), 0, "", {}}});
  const ReplayRun run(
      "load Library\n"
      "press JigsawLine0\n"
      "press StartJigsawButton\n"
      "wait 2\n"
      "press OpAdd\n"
      "press ShapeSquare\n"
      "press LumPlus\n"
      "press SatMinus\n"
      "drag-world-held 3 3 5 5 7 7\n"
      "dump held.json\n"
      "release\n"
      "wait 0.2\n"
      "dump released.json\n"
      "press BackButton\n"
      "wait 1\n"
      "dump back.json\n",
      "Boot", {{"KeysData0.json", library}});
  ASSERT_EQ(run.code, 0);

  const OrderedJson held = run.Dump("held.json");
  EXPECT_EQ(held["scene"], "Jigsaw");
  ASSERT_NE(ReplayRun::Object(held, "Fang"), nullptr);
  EXPECT_EQ((*ReplayRun::Object(held, "Fang"))["position"], OrderedJson::parse("[5.0, 5.0, 0.0]"));
  EXPECT_EQ((*ReplayRun::Object(held, "CompletenessLabel"))["text"], "0.0%");

  const OrderedJson released = run.Dump("released.json");
  EXPECT_EQ((*ReplayRun::Object(released, "Fang"))["position"],
            OrderedJson::parse("[999.0, 999.0, 0.0]"));
  // The release wrote the entry's board file (the entry's first board named it 1).
  const auto& saved = released["KeysData0-1-colour.json"];
  colour::BoardRecord board;
  ASSERT_TRUE(Json::Overwrite(saved["state"].get<std::string>(), board));
  // A diagonal drag turns the square on its corner: a diamond about (5, 5) reaching 4.08 cells
  // along each axis. Its cells are white now.
  EXPECT_EQ(board.lightness[5 * 16 + 5], 1);
  EXPECT_EQ(board.saturation[3 * 16 + 7], -1);
  EXPECT_EQ(board.saturation[8 * 16 + 5], -1);
  EXPECT_EQ(board.saturation[9 * 16 + 6], 0);
  EXPECT_TRUE(board.active[7 * 16 + 3]);
  EXPECT_GE(saved["progress"].get<int>(), 10);
  EXPECT_EQ(released["KeysData0-changes.json"]["entries"][0]["jigsawCompleteness"],
            saved["progress"]);
  EXPECT_EQ(released["KeysData0-changes.json"]["entries"][0]["completeness"], 0)
      << "the fill-in puzzle's progress is its own";
  EXPECT_EQ(released.count("KeysData0-1-fillin.json"), 0u);
  // The pill shows the share of the stored board's complete pieces.
  const int complete = static_cast<int>(
      std::count_if(board.classes.begin(), board.classes.end(), [](int c) { return c != 0; }));
  EXPECT_EQ((*ReplayRun::Object(released, "CompletenessLabel"))["text"],
            colour::ShareText(complete, static_cast<int>(board.classes.size()),
                              saved["progress"].get<int>() >= 1000));

  const OrderedJson back = run.Dump("back.json");
  EXPECT_EQ(back["scene"], "Library");
}

}  // namespace
