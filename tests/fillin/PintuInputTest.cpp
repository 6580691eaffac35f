// The pad and the piece in play: where a press must begin, the repeat of a held direction, steps
// cut at the board's edge, the drop button, a fast run of diagonal steps, the change-piece
// button, and the tints after every entry.
#include <gtest/gtest.h>

#include "core/DataManager.h"
#include "core/ShowTip.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/Storage.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fillin/PintuColorCtrl.h"
#include "fillin/PintuMoveAsix.h"
#include "fillin/PintuTrail.h"
#include "tests/fillin/PintuTestSupport.h"

namespace {

using namespace pintutest;

// Two dominoes at (4, 4) and (6, 4) and a single cell at (9, 9), none placed.
void OpenSmallBoard(Harness& h) {
  Open(h, LibraryFile(Key(),
                      State(MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kMono, {9, 9}}}))));
}

const Sprite* PadPicture(Harness& h) {
  return h.Get("PadGlow").GetComponent<UI::Image>()->sprite;
}

TEST(PintuInput, APressMustBeginOnThePad) {
  Harness h;
  OpenSmallBoard(h);
  const Int2 start = InPlay().point;
  // Down beside the pad, then over a marker: nothing, until the next press.
  const Float2 marker = Centre(h, "PadUp");
  h.PointerDown(Float2(40, 40));
  h.PointerMove(marker);
  h.PointerMove(marker);
  h.PointerUp();
  EXPECT_EQ(InPlay().point, start);
  StepOnce(h, Int2(0, 1));
  EXPECT_EQ(InPlay().point, start + Int2(0, 1));
}

TEST(PintuInput, AHeldDirectionStepsAtOnceThenEveryQuarterSecond) {
  Harness h;
  OpenSmallBoard(h);
  InPlay().transform().localPosition = Float3(3, 3, 6);
  InPlay().point = Int2(3, 3);
  const Float2 c = Centre(h, "PadUp");
  h.PointerDown(c);
  std::vector<int> stepFrames;
  int y = InPlay().point.y;
  for (int frame = 1; frame <= 40; ++frame) {
    h.PointerMove(c);
    if (InPlay().point.y != y) {
      stepFrames.push_back(frame);
      y = InPlay().point.y;
    }
  }
  EXPECT_EQ(PadPicture(h), h.Get("PadUp").GetComponent<PintuMoveAsix>()->sprite);
  h.PointerUp();
  // 0.24 s is 14.4 frames: each repeat comes in the first frame after it has run out.
  EXPECT_EQ(stepFrames, (std::vector<int>{1, 17, 33}));
  EXPECT_EQ(PadPicture(h), Pad().oriSprite);
  // Released and pressed again: at once.
  StepOnce(h, Int2(0, 1));
  EXPECT_EQ(InPlay().point.y, y + 1);
}

TEST(PintuInput, StepsAreCutAtTheBoardsEdge) {
  Harness h;
  OpenSmallBoard(h);  // piece 0 is a domino reaching one cell to the right
  InPlay().transform().localPosition = Float3(14, 7, 6);
  InPlay().point = Int2(14, 7);
  StepOnce(h, Int2(1, 1));  // its right cell stands on column 15: up only
  EXPECT_EQ(InPlay().point, Int2(14, 8));
  EXPECT_EQ(InPlay().transform().position(), Float3(14, 8, 6));  // a straight step, no quarter left
  InPlay().point = Int2(14, 15);
  InPlay().transform().localPosition = Float3(14, 15, 6);
  const auto trailsBefore = SceneManager::Get().activeScene()->objects().size();
  StepOnce(h, Int2(1, 1));  // blocked both ways: nothing at all
  EXPECT_EQ(InPlay().point, Int2(14, 15));
  EXPECT_EQ(SceneManager::Get().activeScene()->objects().size(), trailsBefore);
}

TEST(PintuInput, TheDropButtonDropsOnlyOnRelease) {
  Harness h;
  OpenSmallBoard(h);
  WalkTo(h, Int2(4, 4));
  const Float3 at = InPlay().transform().position();
  // Held on the drop button: its picture, no step, no drop.
  const Float2 drop = Centre(h, "DropButton");
  h.PointerDown(drop);
  for (int i = 0; i < 30; ++i)
    h.PointerMove(drop);
  EXPECT_EQ(PadPicture(h), Pad().enterSprite);
  EXPECT_EQ(InPlay().transform().position(), at);
  // Sliding off onto a marker steps; released there, nothing drops.
  h.PointerMove(Centre(h, "PadRight"));
  EXPECT_EQ(InPlay().point, Int2(5, 4));
  h.PointerUp();
  EXPECT_FALSE(Board().isDowns[0]);
  EXPECT_EQ(StoredState(h)["isDowns"][0], false);
  StepOnce(h, Int2(-1, 0));
  Drop(h);
  EXPECT_TRUE(Board().isDowns[0]);
  EXPECT_EQ(Pad().block->index, 1);
}

// A drop whose save does not reach the disk: the player is told, and the library record goes
// back to what the file holds; the board keeps the piece, and the next save writes it.
TEST(PintuInput, ADropThatCannotBeSavedIsToldAndTheRecordMatchesTheFile) {
  Harness h;
  OpenSmallBoard(h);
  const std::string file = h.ReadDataFile("KeysData0.json");
  const std::string slot = DataManager::Instance->data->entries[0].fillIn.state;
  const int progress = DataManager::Instance->data->entries[0].fillIn.progress;
  WalkTo(h, Int2(4, 4));
  Storage::faults.diskFull = true;
  Drop(h);
  Storage::faults = {};
  EXPECT_EQ(ShowTip::Instance->text->text, "没能存档，进度未记下");
  EXPECT_TRUE(Board().isDowns[0]);
  EXPECT_EQ(h.ReadDataFile("KeysData0.json"), file);
  EXPECT_EQ(DataManager::Instance->data->entries[0].fillIn.state, slot);
  EXPECT_EQ(DataManager::Instance->data->entries[0].fillIn.progress, progress);
  // The next drop saves both pieces.
  WalkTo(h, Int2(6, 4));
  Drop(h);
  EXPECT_EQ(StoredState(h)["isDowns"][0], true);
  EXPECT_EQ(StoredState(h)["isDowns"][1], true);
  EXPECT_GT(StoredCompleteness(h), progress);
}

// Diagonal steps move three quarters at once and the last quarter later; a drop right after a
// fast run lands the piece on the cell that was tested, with nothing left pending.
TEST(PintuInput, AFastDiagonalRunDropsWhereThePieceIsDrawn) {
  Harness h;
  Open(h, LibraryFile(Key(), State(MakeBoard({{kMono, {2, 2}}, {kMono, {9, 9}}}))));
  InPlay().transform().localPosition = Float3(5, 5, 6);
  InPlay().point = Int2(5, 5);
  for (int i = 0; i < 3; ++i) {
    const Float2 c = Centre(h, "PadDownLeft");
    h.PointerDown(c);
    h.PointerMove(c);
    // Straight onto the drop button and off: the quarter is still pending.
    h.PointerUp();
  }
  ASSERT_TRUE(InPlay().quarterPending());
  EXPECT_EQ(InPlay().point, Int2(2, 2));
  Drop(h);
  PintuBlock& placed = *h.Get("Piece0").GetComponent<PintuBlock>();
  EXPECT_TRUE(Board().isDowns[0]);
  EXPECT_FALSE(placed.quarterPending());
  EXPECT_EQ(placed.transform().position(), Float3(2, 2, 0));
  h.Step(0.3f);
  EXPECT_EQ(placed.transform().position(), Float3(2, 2, 0));
  EXPECT_EQ(Board().blockMap[pintu::Cell({2, 2})], 0);
}

TEST(PintuInput, StepsLeaveFadingTrailsInTheColourOfTheCellLeft) {
  Harness h;
  OpenSmallBoard(h);
  InPlay().transform().localPosition = Float3(7, 7, 6);
  InPlay().point = Int2(7, 7);
  StepOnce(h, Int2(1, 0));
  std::vector<PintuTrail*> trails;
  for (const auto& o : SceneManager::Get().activeScene()->objects())
    if (auto* t = o->GetComponent<PintuTrail>(); t && t->running()) trails.push_back(t);
  ASSERT_EQ(trails.size(), 2u);  // one per cell of the domino
  EXPECT_EQ(trails[0]->transform().position(), Float3(7, 7, 3));
  const Rgba picture = PintuColorCtrl::Instance->olds[pintu::Cell({7, 7})];
  const SpriteRenderer& look = *trails[0]->GetComponentInChildren<SpriteRenderer>();
  EXPECT_EQ(Float3(look.color), Float3(picture));
  EXPECT_FLOAT_EQ(look.color.a, 0.3f);
  h.Step(0.3f);
  EXPECT_FLOAT_EQ(look.color.a, 1.0f);
  h.Step(0.8f);
  EXPECT_FALSE(trails[0]->running());
  EXPECT_FALSE(trails[0]->gameObject().activeSelf());
}

TEST(PintuInput, ChangingThePieceBringsInAnotherAndRetintsAtOnce) {
  // Piece 0 placed on its home; piece 1, the same shape, takes turns with piece 2.
  pintu::Board b = MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kMono, {9, 9}}});
  Place(b, 0, {4, 4});
  Harness h;
  Open(h, LibraryFile(Key(), State(b)));
  const PintuColorCtrl& colors = *PintuColorCtrl::Instance;
  ASSERT_EQ(InPlay().index, 1);
  // Over piece 0: it would be squeezed out.
  WalkTo(h, Int2(4, 4));
  EXPECT_EQ(h.Get("Piece0").GetComponent<PintuBlock>()->Look()->color, colors.pintuSawp);
  h.Tap("ReBlockButton");
  // The only other unplaced piece comes in; the one that left is parked, and no stale
  // squeeze tint is left on piece 0.
  EXPECT_EQ(InPlay().index, 2);
  EXPECT_EQ(h.Get("Piece1").transform.position(), Float3(-100, -100, 0));
  EXPECT_EQ(Board().nowPoss[1], pintu::kNowDie);
  const Int2 p = InPlay().point;
  EXPECT_TRUE(p.x >= 3 && p.x <= 12 && p.y >= 3 && p.y <= 12);
  EXPECT_EQ(h.Get("Piece0").GetComponent<PintuBlock>()->Look()->color, colors.pintuInsert);
  std::vector<int> swap;
  const bool can = pintu::CanDrop(Board(), TetrisBag::BuiltIn(), p, 2, swap);
  EXPECT_EQ(InPlay().Look()->color, can ? colors.pintuCan : colors.pintuStart);
  // With nothing else unplaced the button does nothing.
  WalkTo(h, Int2(9, 9));
  Drop(h);
  ASSERT_EQ(InPlay().index, 1);
  h.Tap("ReBlockButton");
  EXPECT_EQ(InPlay().index, 1);
}

}  // namespace
