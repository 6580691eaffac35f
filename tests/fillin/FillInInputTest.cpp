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
#include "fillin/PadMarker.h"
#include "fillin/TrailPiece.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;

// Two dominoes at (4, 4) and (6, 4) and a single cell at (9, 9), none placed.
void OpenSmallBoard(Harness& h) {
  Open(h, LibraryFile(Key(),
                      State(MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kMono, {9, 9}}}))));
}

const Sprite* PadPicture(Harness& h) {
  return h.Get("PadGlow").GetComponent<UI::Image>()->sprite;
}

TEST(FillInInput, APressMustBeginOnThePad) {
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

// A quick click, its press and release arriving together between two frames (as a mouse click
// in a window often does), steps once toward the marker it lands on or drops once; so does a
// tap whose release comes in the next frame.
TEST(FillInInput, AQuickClickStepsOrDropsExactlyOnce) {
  Harness h;
  OpenSmallBoard(h);
  for (bool together : {true, false})
    for (Int2 dir : fillin::kPadSteps) {
      SCOPED_TRACE(std::string(Marker(dir)) + (together ? " in one frame" : " over two frames"));
      InPlay().transform().localPosition = Float3(7, 7, 6);
      InPlay().point = Int2(7, 7);
      if (together)
        h.TapTogether(Marker(dir));
      else
        h.Tap(Marker(dir));
      h.Step(0.5f);  // nothing more comes of it later
      EXPECT_EQ(InPlay().point, Int2(7, 7) + dir);
      EXPECT_FALSE(Pad().pressed());
      EXPECT_EQ(PadPicture(h), Pad().restSprite);
    }
  // Home for piece 0, then one click on the drop button: placed, and the next piece is in play.
  WalkTo(h, Int2(4, 4));
  h.TapTogether("DropButton");
  EXPECT_TRUE(Board().placed[0]);
  EXPECT_EQ(StoredState(h)["isDowns"][0], true);
  ASSERT_NE(Controller().inPlay(), nullptr);
  EXPECT_EQ(InPlay().index, 1);
  const Int2 entered = InPlay().point;
  h.Step(0.5f);
  EXPECT_EQ(InPlay().point, entered);
}

TEST(FillInInput, AHeldDirectionStepsAtOnceThenEveryQuarterSecond) {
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
  EXPECT_EQ(PadPicture(h), h.Get("PadUp").GetComponent<PadMarker>()->sprite);
  h.PointerUp();
  // 0.24 s is 14.4 frames: each repeat comes in the first frame after it has run out.
  EXPECT_EQ(stepFrames, (std::vector<int>{1, 17, 33}));
  EXPECT_EQ(PadPicture(h), Pad().restSprite);
  // Released and pressed again: at once.
  StepOnce(h, Int2(0, 1));
  EXPECT_EQ(InPlay().point.y, y + 1);
}

TEST(FillInInput, StepsAreCutAtTheBoardsEdge) {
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

TEST(FillInInput, TheDropButtonDropsOnlyOnRelease) {
  Harness h;
  OpenSmallBoard(h);
  WalkTo(h, Int2(4, 4));
  const Float3 at = InPlay().transform().position();
  // Held on the drop button: its picture, no step, no drop.
  const Float2 drop = Centre(h, "DropButton");
  h.PointerDown(drop);
  for (int i = 0; i < 30; ++i)
    h.PointerMove(drop);
  EXPECT_EQ(PadPicture(h), Pad().dropSprite);
  EXPECT_EQ(InPlay().transform().position(), at);
  // Sliding off onto a marker steps; released there, nothing drops.
  h.PointerMove(Centre(h, "PadRight"));
  EXPECT_EQ(InPlay().point, Int2(5, 4));
  h.PointerUp();
  EXPECT_FALSE(Board().placed[0]);
  EXPECT_EQ(StoredState(h)["isDowns"][0], false);
  StepOnce(h, Int2(-1, 0));
  Drop(h);
  EXPECT_TRUE(Board().placed[0]);
  EXPECT_EQ(Controller().inPlay()->index, 1);
}

// A drop whose save does not reach the disk: the player is told, and the library record goes
// back to what the file holds; the board keeps the piece, and the next save writes it.
TEST(FillInInput, ADropThatCannotBeSavedIsToldAndTheRecordMatchesTheFile) {
  Harness h;
  OpenSmallBoard(h);
  const auto files = saved::LibraryFiles(h.dataDir());
  const std::string slot = DataManager::Instance->data->entries[0].fillIn.state;
  const int progress = DataManager::Instance->data->entries[0].fillIn.progress;
  WalkTo(h, Int2(4, 4));
  Storage::faults.diskFull = true;
  Drop(h);
  Storage::faults = {};
  EXPECT_EQ(ShowTip::Instance->text->text, "没能存档，进度未记下");
  EXPECT_TRUE(Board().placed[0]);
  EXPECT_EQ(saved::LibraryFiles(h.dataDir()), files);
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
TEST(FillInInput, AFastDiagonalRunDropsWhereThePieceIsDrawn) {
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
  FillInPiece& placed = *h.Get("Piece0").GetComponent<FillInPiece>();
  EXPECT_TRUE(Board().placed[0]);
  EXPECT_FALSE(placed.quarterPending());
  EXPECT_EQ(placed.transform().position(), Float3(2, 2, 0));
  h.Step(0.3f);
  EXPECT_EQ(placed.transform().position(), Float3(2, 2, 0));
  EXPECT_EQ(Board().cells[fillin::Cell({2, 2})], 0);
}

// A drop that comes while the last step's flash still runs keeps the placed piece's tint.
TEST(FillInInput, ADropDuringTheFlashLeavesThePlacedTint) {
  Harness h;
  OpenSmallBoard(h);
  WalkTo(h, Int2(4, 4));
  Drop(h);  // two frames after the step, within its 0.12 s flash
  ASSERT_TRUE(Board().placed[0]);
  h.Step(0.3f);
  EXPECT_EQ(h.Get("Piece0").GetComponent<FillInPiece>()->Look()->color, Colours().placed);
}

TEST(FillInInput, StepsLeaveFadingTrailsInTheColourOfTheCellLeft) {
  Harness h;
  OpenSmallBoard(h);
  InPlay().transform().localPosition = Float3(7, 7, 6);
  InPlay().point = Int2(7, 7);
  StepOnce(h, Int2(1, 0));
  std::vector<TrailPiece*> trails;
  for (const auto& o : SceneManager::Get().activeScene()->objects())
    if (auto* t = o->GetComponent<TrailPiece>(); t && t->running()) trails.push_back(t);
  ASSERT_EQ(trails.size(), 2u);  // one per cell of the domino
  EXPECT_EQ(trails[0]->transform().position(), Float3(7, 7, 3));
  const Rgba picture = Colours().picture[fillin::Cell({7, 7})];
  const SpriteRenderer& look = *trails[0]->GetComponentInChildren<SpriteRenderer>();
  EXPECT_EQ(Float3(look.color), Float3(picture));
  EXPECT_FLOAT_EQ(look.color.a, 0.3f);
  h.Step(0.3f);
  EXPECT_FLOAT_EQ(look.color.a, 1.0f);
  h.Step(0.8f);
  EXPECT_FALSE(trails[0]->running());
  EXPECT_FALSE(trails[0]->gameObject().activeSelf());
}

TEST(FillInInput, ChangingThePieceBringsInAnotherAndRetintsAtOnce) {
  // Piece 0 placed on its home; piece 1, the same shape, takes turns with piece 2.
  fillin::Board b = MakeBoard({{kDomino, {4, 4}}, {kDomino, {6, 4}}, {kMono, {9, 9}}});
  Place(b, 0, {4, 4});
  Harness h;
  Open(h, LibraryFile(Key(), State(b)));
  const BoardColours& colors = Colours();
  ASSERT_EQ(InPlay().index, 1);
  // Over piece 0: it would be squeezed out.
  WalkTo(h, Int2(4, 4));
  EXPECT_EQ(h.Get("Piece0").GetComponent<FillInPiece>()->Look()->color, colors.squeezed);
  h.Tap("ReBlockButton");
  // The only other unplaced piece comes in; the one that left is parked, and no stale
  // squeeze tint is left on piece 0.
  EXPECT_EQ(InPlay().index, 2);
  EXPECT_EQ(h.Get("Piece1").transform.position(), Float3(-100, -100, 0));
  EXPECT_EQ(Board().placedAt[1], fillin::kParked);
  const Int2 p = InPlay().point;
  EXPECT_TRUE(p.x >= 3 && p.x <= 12 && p.y >= 3 && p.y <= 12);
  EXPECT_EQ(h.Get("Piece0").GetComponent<FillInPiece>()->Look()->color, colors.placed);
  std::vector<int> swap;
  const bool can = fillin::CanDrop(Board(), PieceCatalogue::BuiltIn(), p, 2, swap);
  EXPECT_EQ(InPlay().Look()->color, can ? colors.canDrop : colors.waiting);
  // With nothing else unplaced the button does nothing.
  WalkTo(h, Int2(9, 9));
  Drop(h);
  ASSERT_EQ(InPlay().index, 1);
  h.Tap("ReBlockButton");
  EXPECT_EQ(InPlay().index, 1);
}

}  // namespace
