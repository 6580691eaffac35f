// The hint button, the little-picture panel and the background button.
#include <gtest/gtest.h>

#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fillin/BoardBackground.h"
#include "fillin/HintButton.h"
#include "tests/fillin/FillInTestSupport.h"

namespace {

using namespace fillintest;

// A domino at home (4, 4), single cells at homes (6, 4), (7, 4) and (9, 9). The domino stands
// over the two single cells' homes: another shape, showing its own home's colours there.
fillin::Board Wrong() {
  fillin::Board b =
      MakeBoard({{kDomino, {4, 4}}, {kMono, {6, 4}}, {kMono, {7, 4}}, {kMono, {9, 9}}});
  Place(b, 0, {6, 4});
  return b;
}

std::vector<Float3> Markers(const char* name) {
  std::vector<Float3> out;
  for (const auto& o : SceneManager::Get().activeScene()->objects())
    if (o->name == name && !o->destroyed()) out.push_back(o->transform.position());
  return out;
}

std::string HintLabel(Harness& h) {
  return h.Get("HintButton").GetComponent<HintButton>()->text->text;
}

TEST(FillInHints, AUseMarksTheWrongCellsOnTheBoardAndTheLittlePicture) {
  Harness h;
  Open(h, LibraryFile(Key(), State(Wrong())));
  h.Step(0.6f);
  EXPECT_EQ(HintLabel(h), "3");
  h.Tap("HintButton");
  EXPECT_EQ(Markers("FaultA"), (std::vector<Float3>{{6, 4, 0}, {7, 4, 0}}));
  EXPECT_EQ(Markers("FaultB"), (std::vector<Float3>{{56, 54, 0}, {57, 54, 0}}));
  EXPECT_EQ(Controller().game().hintsLeft, 2);
  EXPECT_EQ(HintLabel(h), "2");
  // Counted at once in the stored state.
  EXPECT_EQ(StoredState(h)["findCnt"], 1);
  // Pressed again while the markers show: ignored.
  h.Tap("HintButton");
  EXPECT_EQ(Controller().game().hintsLeft, 2);
  h.Step(3.0f);
  EXPECT_TRUE(Markers("FaultA").empty());
  EXPECT_TRUE(Markers("FaultB").empty());
  h.Tap("HintButton");
  EXPECT_EQ(Controller().game().hintsLeft, 1);
}

// Homes of one shape: (6, 4) and (12, 4) show the same colour, (7, 4) another one.
TEST(FillInHints, ASameShapeSwapIsAFaultOnlyWhereTheColoursDiffer) {
  {
    // Nothing wrong is not counted: the two cells of one colour swapped show the picture.
    fillin::Board b =
        MakeBoard({{kDomino, {4, 4}}, {kMono, {6, 4}}, {kMono, {12, 4}}, {kMono, {9, 9}}});
    Place(b, 0, {4, 4});
    Place(b, 1, {12, 4});
    Place(b, 2, {6, 4});
    Harness h;
    Open(h, LibraryFile(Key(), State(b)));
    h.Tap("HintButton");
    EXPECT_EQ(Controller().game().hintsLeft, 3);
    EXPECT_TRUE(Markers("FaultA").empty());
  }
  {
    // A single cell on another single cell's home of another colour is found, and counted.
    fillin::Board b =
        MakeBoard({{kDomino, {4, 4}}, {kMono, {6, 4}}, {kMono, {7, 4}}, {kMono, {9, 9}}});
    Place(b, 0, {4, 4});
    Place(b, 1, {7, 4});
    Harness h;
    Open(h, LibraryFile(Key(), State(b)));
    h.Tap("HintButton");
    EXPECT_EQ(Controller().game().hintsLeft, 2);
    EXPECT_EQ(Markers("FaultA"), (std::vector<Float3>{{7, 4, 0}}));
  }
}

TEST(FillInHints, ThreeUsesPerEntryAcrossVisits) {
  Harness h;
  Open(h, LibraryFile(Key(), State(Wrong())));
  h.Tap("HintButton");
  h.Step(3.1f);
  h.Tap("HintButton");
  h.Key(KeyCode::Escape);
  h.Step(1.0f);
  DataManager::Instance->dataIndex = 0;
  h.Load("Pintu");
  h.Step(0.6f);
  EXPECT_EQ(HintLabel(h), "1");
  h.Tap("HintButton");
  EXPECT_EQ(HintLabel(h), "");
  h.Step(3.1f);
  h.Key(KeyCode::Escape);
  h.Step(1.0f);
  DataManager::Instance->dataIndex = 0;
  h.Load("Pintu");
  h.Step(0.6f);
  GameObject& button = h.Get("HintButton");
  EXPECT_EQ(HintLabel(h), "");
  EXPECT_EQ(button.GetComponent<UI::Image>()->sprite, button.GetComponent<HintButton>()->usedUp);
  EXPECT_FALSE(button.GetComponent<UI::Button>()->interactable);
  h.Tap("HintButton");
  EXPECT_EQ(Controller().game().hintsLeft, 0);
  EXPECT_EQ(StoredState(h)["findCnt"], 3);
}

// The button shows the entry's own count from the first frame the screen draws.
TEST(FillInHints, TheCountIsRightFromTheFirstFrame) {
  const struct {
    int used;
    const char* label;
    bool enabled;
  } cases[] = {{0, "3", true}, {2, "1", true}, {3, "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.used);
    Harness h;
    Open(h, LibraryFile(Key(), State(Wrong(), c.used)));
    GameObject& button = h.Get("HintButton");
    EXPECT_EQ(HintLabel(h), c.label);
    EXPECT_EQ(button.GetComponent<UI::Button>()->interactable, c.enabled);
  }
}

TEST(FillInHints, PicturePanelOpensClosesAndOpensAgain) {
  Harness h;
  Open(h, LibraryFile(Key(), State(Wrong())));
  auto open = [] {
    GameObject* panel = SceneManager::Get().Find("PicturePanel", true);
    return panel && panel->activeInHierarchy();
  };
  EXPECT_FALSE(open());
  for (bool expected : {true, false, true}) {
    h.Tap("PictureButton");
    h.Step(0.4f);
    EXPECT_EQ(open(), expected);
  }
}

TEST(FillInHints, BackgroundColourNumbers) {
  Harness h;
  Open(h, LibraryFile(Key(), State(Wrong())));
  BoardBackground& back = *h.Get("Plate").GetComponent<BoardBackground>();
  back.ShowColour(2.95f);
  EXPECT_EQ(back.sprite->color, back.colours[3]);
  back.ShowColour(0.0f);
  EXPECT_EQ(back.sprite->color, back.colours[0]);
  h.Tap("BackgroundButton");
  EXPECT_EQ(back.sprite->color, back.colours[1]);
}

}  // namespace
