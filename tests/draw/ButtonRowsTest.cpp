// The small button helpers of the editor's screens: the row that presses its default button as
// the scene starts, the locking pair, and an empty cell taking a colour that looks like paper.
#include "content/Content.h"
#include "draw/DefaultToolPress.h"
#include "draw/OneTimeChoice.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "tests/draw/EditorTestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace {

using drawtest::EditorTest;

struct Pair {
  UI::Button* a = nullptr;
  UI::Button* b = nullptr;
  DefaultToolPress* row = nullptr;
  OneTimeChoice* foe = nullptr;
  int defaultPresses = 0;
};

class ButtonRowsTest : public ::testing::Test {
 protected:
  Harness h;
  Pair p;
  const Sprite* look(int i) { return &Resources::GetSprite(art::kListLine[i]); }

  void SetUp() override {
    SceneManager::Get().Register("Rows", [this](Scene& s) {
      GameObject& canvas = uitest::MakeCanvas(s);
      GameObject& a = uitest::MakeWidget(s, canvas, "A", UI::Rect(100, 100, 300, 200));
      a.AddComponent<UI::Image>();
      p.a = &a.AddComponent<UI::Button>();
      GameObject& b = uitest::MakeWidget(s, canvas, "B", UI::Rect(600, 100, 300, 200));
      b.AddComponent<UI::Image>();
      p.b = &b.AddComponent<UI::Button>();
      GameObject& shown = uitest::MakeWidget(s, canvas, "Shown", UI::Rect(100, 800, 300, 200));
      p.row = &canvas.AddComponent<DefaultToolPress>();
      p.row->startButton = p.a;
      p.row->image = &shown.AddComponent<UI::Image>();
      p.row->sprites = {look(0), look(1)};
      p.a->onClick.AddListener([this] { ++p.defaultPresses; });
      p.foe = &canvas.AddComponent<OneTimeChoice>();
      p.foe->first = p.a;
      p.foe->firstChosen = look(0);
      p.foe->firstLocked = look(1);
      p.foe->second = p.b;
      p.foe->secondChosen = look(2);
      p.foe->secondLocked = look(1);
    });
    h.Load("Rows");
    h.Frame();
  }
};

TEST_F(ButtonRowsTest, TheRowPressesItsDefaultOnceAtTheStartAndShowsLooks) {
  EXPECT_EQ(p.defaultPresses, 1);
  h.Frames(5);
  EXPECT_EQ(p.defaultPresses, 1);
  p.row->Open(1);
  EXPECT_EQ(p.row->image->sprite, look(1));
  p.row->Open(7);  // no such look: nothing changes
  EXPECT_EQ(p.row->image->sprite, look(1));
}

TEST_F(ButtonRowsTest, ChoosingOneOfThePairLocksTheOtherForGood) {
  p.foe->ChooseFirst();
  EXPECT_EQ(p.a->GetComponent<UI::Image>()->sprite, look(0));
  EXPECT_EQ(p.b->GetComponent<UI::Image>()->sprite, look(1));
  EXPECT_FALSE(p.b->interactable);
  p.foe->ChooseSecond();
  EXPECT_EQ(p.b->GetComponent<UI::Image>()->sprite, look(2));
  EXPECT_FALSE(p.a->interactable);
  EXPECT_FALSE(p.b->interactable) << "nothing unlocks a button again";
  h.Tap("A");
  EXPECT_EQ(p.defaultPresses, 1);
}

using EmptyCellTest = EditorTest;

TEST_F(EmptyCellTest, AColourThatLooksLikeTheEmptyCellStillPaints) {
  OpenEditor();
  // The selected colour made equal to the empty paper the cell shows.
  colors().palette->colors[2] = drawtest::Find<CanvasCell>("Bumf").shown();
  Swatch(2);
  Paint(0, 0);
  EXPECT_EQ(picture()(0, 0), 2);
  EXPECT_EQ(canvas().CellSprite(0, 0)->sprite, canvas().sprites[0]);
  // A painted cell with that colour is left alone as usual.
  EXPECT_FALSE(canvas().SetColor(0, 0, 0.5f));
}

}  // namespace
