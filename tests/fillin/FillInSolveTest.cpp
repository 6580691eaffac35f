// The fill-in puzzle played from outside: a whole seeded game solved by reading the stored state
// and walking every piece home with the pad, and one replay through the driver.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "fillin/HintButton.h"
#include "fillin/StatusLabel.h"
#include "tests/fillin/FillInTestSupport.h"
#include "tests/support/ReplayRun.h"

namespace {

using namespace fillintest;

// The cell a named piece stands on, as a dump would show it.
Int2 CellOf(Harness& h, int piece) {
  const Float3 p = h.Get("Piece" + std::to_string(piece)).transform.position();
  return Int2(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

TEST(FillInSolve, AWholeSeededGameSolvedWithThePad) {
  Harness h(77);
  Open(h, LibraryFile(Key(), ""));
  nlohmann::json st = StoredState(h);
  const size_t n = st["Indexs"].size();
  ASSERT_GT(n, 10u);
  int drops = 0;
  for (size_t guard = 0; guard < n + 5; ++guard) {
    st = StoredState(h);
    if (st["pintuEnd"] == true) break;
    // The piece in play is the unplaced one with the lowest index.
    int i = 0;
    while (st["isDowns"][i] == true)
      ++i;
    const Int2 home(st["oldPoss"][i]["x"], st["oldPoss"][i]["y"]);
    for (int step = 0; step < 40 && CellOf(h, i) != home; ++step) {
      const Int2 d = home - CellOf(h, i);
      StepOnce(h, Int2((d.x > 0) - (d.x < 0), (d.y > 0) - (d.y < 0)));
      h.Step(0.15f);  // every quarter step has landed before the next look
    }
    ASSERT_EQ(CellOf(h, i), home) << "piece " << i;
    Drop(h);
    ++drops;
    EXPECT_EQ(StoredState(h)["isDowns"][i], true) << "piece " << i;
  }
  EXPECT_EQ(drops, static_cast<int>(n));
  st = StoredState(h);
  EXPECT_EQ(st["pintuEnd"], true);
  EXPECT_EQ(StoredCompleteness(h), 520);
  // The finishing time is the entry's first best, saved with the last drop.
  EXPECT_EQ(Saved(h)["bests"][0]["pintuSeconds"], st["m"].get<int>() * 60 + st["s"].get<int>());
  for (size_t i = 0; i < n; ++i)
    EXPECT_EQ(st["nowPoss"][i]["x"], st["oldPoss"][i]["x"]);
  // Ended: presses do nothing, and the label shows the fill-in's whole, 100%, before the time.
  h.Tap("HintButton");
  EXPECT_EQ(Controller().game().hintsLeft, 3);  // every piece at home: nothing to find
  const std::string full = h.Get("StatusLabel").GetComponent<StatusLabel>()->fullText + "|";
  EXPECT_EQ(h.Get("StatusLabel").GetComponent<UI::Text>()->text.substr(0, full.size()), full);
}

TEST(FillInSolve, ReplayOpensTheEntryHoldsADirectionAndDrops) {
  const ReplayRun run(
      "seed 5\n"
      "load Library\n"
      "press JigsawLine0\n"
      "press JigsawLine0\n"
      "wait 1.0\n"
      "dump start.json\n"
      "hold PadUp 0.6\n"
      "dump moved.json\n"
      "hold DropButton 0.2\n"
      "press PictureButton\n"
      "wait 0.4\n"
      "dump end.json\n",
      "Boot", {{"KeysData0.json", LibraryFile(Key(), "")}});
  ASSERT_EQ(run.code, 0);

  const OrderedJson start = run.Dump("start.json");
  EXPECT_EQ(start["scene"], "Pintu");
  for (const char* name :
       {"PadRight", "PadUpRight", "PadUp", "PadUpLeft", "PadLeft", "PadDownLeft", "PadDown",
        "PadDownRight", "DropButton", "ReBlockButton", "HintButton", "PictureButton",
        "BackgroundButton", "StatusLabel", "BackButton", "Piece0"})
    EXPECT_NE(ReplayRun::Object(start, name), nullptr) << name;
  const std::string stored = start["KeysData0-1-fillin.json"]["state"];
  EXPECT_EQ(nlohmann::json::parse(stored)["isNew"], true);

  // Held for 0.6 s the piece stepped up three times (at once, after 0.24 s and after 0.48 s).
  const OrderedJson moved = run.Dump("moved.json");
  const std::string inPlay = "Piece0";
  const double y0 = (*ReplayRun::Object(start, inPlay))["position"][1];
  const double y1 = (*ReplayRun::Object(moved, inPlay))["position"][1];
  EXPECT_DOUBLE_EQ(y1 - y0, 3.0);

  const OrderedJson end = run.Dump("end.json");
  EXPECT_NE(ReplayRun::Object(end, "PicturePanel"), nullptr);
}

}  // namespace
