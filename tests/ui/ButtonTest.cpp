// Buttons: when a press counts, the frame step its actions run in, pressing by code, selection.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EventSystem.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Records how many clicks the button had when the Update pass reached it.
class ClickProbe : public Component {
 public:
  // Update() reads through this without a check, so it must be set while the scene is built,
  // before the first Update pass.
  const int* clicks = nullptr;
  // -1 means no Update yet, which keeps it apart from an Update that saw 0 clicks.
  int seenInUpdate = -1;
  void Update() override { seenInUpdate = *clicks; }
};

// Builds a scene with one button for each test. The listeners and the probe point into the
// fixture, so the counters below are the ones the scene changes, and a test that plays several
// cases has to reset them itself.
class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Get().Register("ButtonTest", [this](Scene& s) {
      GameObject& canvas = uitest::MakeCanvas(s);
      GameObject& b = uitest::MakeWidget(s, canvas, "Button", UI::Rect(340, 980, 400, 200));
      image = &b.AddComponent<UI::Image>();
      button = &b.AddComponent<UI::Button>();
      button->onClick.AddListener([this] { ++clicks; });
      button->onSelect.AddListener([this] { ++selects; });
      button->onDeselect.AddListener([this] { ++deselects; });
      // The label covers the button's centre, where taps land: presses pass up to the button.
      GameObject& label = s.CreateObject("Label", &b);
      UI::RectTransform::Of(label).Stretch();
      label.AddComponent<UI::Text>().text = "OK";
      probe = &s.CreateObject("Probe").AddComponent<ClickProbe>();
      probe->clicks = &clicks;
    });
    // The widget pointers are null until this load runs the builder registered above.
    h.Load("ButtonTest");
  }

  Harness h;
  UI::Image* image = nullptr;
  UI::Button* button = nullptr;
  ClickProbe* probe = nullptr;
  int clicks = 0, selects = 0, deselects = 0;
};

// The button spans x 340..740 and y 980..1180, so kCentre is its middle and kOutside lies 320
// above its top edge, where the canvas holds nothing.
const Float2 kCentre(540, 1080);
const Float2 kOutside(540, 1500);

TEST_F(ButtonTest, ActsOnReleaseOverItselfOnly) {
  struct Case {
    const char* what;
    std::vector<Float2> path;  // down at the first point, moves, up at the last
    int clicks;
  };
  const Case cases[] = {
      {"tap", {kCentre}, 1},
      {"moved within the button", {kCentre, Float2(700, 1150)}, 1},
      {"slid off before the release", {kCentre, kOutside}, 0},
      {"slid off and came back", {kCentre, kOutside, Float2(560, 1090)}, 1},
      {"went down outside and slid on", {kOutside, kCentre}, 0},
  };
  for (const Case& c : cases) {
    // The cases share one button, so each starts its count from zero.
    clicks = 0;
    // A path of one point skips the move loop and is released where it went down.
    h.PointerDown(c.path.front());
    for (size_t i = 1; i < c.path.size(); ++i)
      h.PointerMove(c.path[i]);
    EXPECT_EQ(clicks, 0) << c.what << ": nothing happens before the release";
    h.PointerUp();
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
}

TEST_F(ButtonTest, EventsThatArriveTogetherAreTakenInOrder) {
  using K = PointerEvent::Kind;
  struct Case {
    const char* what;
    std::vector<PointerEvent> events;  // all reach the game between two frames
    int clicks;
  };
  const Case cases[] = {
      {"tap", {{K::Down, kCentre}, {K::Up, kCentre}}, 1},
      {"two taps", {{K::Down, kCentre}, {K::Up, kCentre}, {K::Down, kCentre}, {K::Up, kCentre}}, 2},
      {"went down outside, up on it", {{K::Down, kOutside}, {K::Up, kCentre}}, 0},
      {"went down on it, up outside", {{K::Down, kCentre}, {K::Up, kOutside}}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    // Down and up reach the game with no frame between them, so each event has to be handled in
    // turn: looking only at the final pointer state would miss a tap, and would count two taps as
    // one at most.
    h.PointerEventsTogether(c.events);
    EXPECT_EQ(clicks, c.clicks) << c.what;
    // The press must also end when the release landed outside or the press never began on the
    // button.
    EXPECT_FALSE(button->isPressed()) << c.what;
  }
}

TEST_F(ButtonTest, PressActionsRunBeforeTheFramesUpdates) {
  h.PointerDown(kCentre);
  // A 0 here shows that the probe has updated, since it starts at -1, and that going down alone
  // counted no click.
  ASSERT_EQ(probe->seenInUpdate, 0);
  h.PointerUp();
  // Had the click run after the Update pass of its frame, the probe would still hold 0.
  EXPECT_EQ(probe->seenInUpdate, 1);
}

TEST_F(ButtonTest, PressFromCodeActsLikeATap) {
  struct Case {
    bool interactable;
    int clicks;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    button->interactable = c.interactable;
    clicks = 0;
    h.Tap(button->gameObject());
    EXPECT_EQ(clicks, c.clicks) << "tap, interactable " << c.interactable;
    // Reset again so that the tap and Press() are counted apart; the expected number is the same
    // for both.
    clicks = 0;
    button->Press();
    EXPECT_EQ(clicks, c.clicks) << "Press(), interactable " << c.interactable;
  }
}

TEST_F(ButtonTest, TintShowsThePressOnlyWhileThePointerIsOverIt) {
  // Without a fade the tint equals its target colour at once and can be compared exactly.
  button->colors.fadeDuration = 0.0f;
  h.PointerDown(kCentre);
  EXPECT_EQ(image->tint(), button->colors.pressedColor);
  h.PointerMove(kOutside);
  h.Step(0.5f);
  // The pointer is still held, but off the button. The press has already selected it, so it falls
  // back to the selected colour, not the normal one.
  EXPECT_EQ(image->tint(), button->colors.selectedColor);
  h.PointerUp();
  button->interactable = false;
  h.Step(0.5f);
  EXPECT_EQ(image->tint(), button->colors.disabledColor);
}

TEST_F(ButtonTest, APressSelectsAndATapOnNothingDeselects) {
  h.Tap(button->gameObject());
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), &button->gameObject());
  h.Tap(button->gameObject());
  EXPECT_EQ(selects, 1) << "pressing the selected button again does not select it again";
  h.TapScreen(kOutside);
  // The tap hits no widget, which clears the selection and tells the old button once.
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  EXPECT_EQ(deselects, 1);
}

}  // namespace
