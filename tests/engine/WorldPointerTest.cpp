// The world's share of the pointer: which presses it sees, one edge a frame, in world units.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/SceneManager.h"
#include "engine/WorldPointer.h"
#include "engine/ui/Image.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Writes what the world saw in each frame: D down, H held, U up, then the world x rounded.
class WorldProbe : public Component {
 public:
  std::vector<std::string> frames;
  void Update() override {
    std::string f;
    if (WorldPointer::Down()) f += 'D';
    if (WorldPointer::Held()) f += 'H';
    if (WorldPointer::Up()) f += 'U';
    if (!f.empty()) f += std::to_string(static_cast<int>(std::lround(WorldPointer::Position().x)));
    frames.push_back(f);
  }
};

class WorldPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneManager::Get().Register("World", [this](Scene& s) {
      GameObject& cam = s.CreateObject("Camera");
      cam.AddComponent<Camera>().orthographicSize = 18.0f;  // 18 x 36 units on 1080 x 2160
      // A panel over the top half of the screen.
      GameObject& canvas = uitest::MakeCanvas(s);
      uitest::MakeWidget(s, canvas, "Panel", UI::Rect(0, 1080, 1080, 1080))
          .AddComponent<UI::Image>();
      probe = &s.CreateObject("Probe").AddComponent<WorldProbe>();
    });
    h.Load("World");
  }
  // What the world saw in the frames run by `act`.
  template <typename F>
  std::vector<std::string> Seen(F act) {
    probe->frames.clear();
    act();
    return probe->frames;
  }

  Harness h;
  WorldProbe* probe = nullptr;
};

// Screen points: world x is (px - 540) / 60; the panel covers y >= 1080.
const Float2 kWorld(600, 500), kWorld2(720, 500), kPanel(600, 1500);
using K = PointerEvent::Kind;
using Frames = std::vector<std::string>;

TEST_F(WorldPointerTest, SeesOnlyPressesThatBeganOffTheInterface) {
  EXPECT_EQ(Seen([&] { h.TapScreen(kWorld); }), (Frames{"DH1", "U1"}));
  EXPECT_EQ(Seen([&] { h.TapScreen(kPanel); }), (Frames{"", ""}));
  // A press that began on the panel stays the panel's when it slides off, and one that began
  // on the world stays the world's under the panel.
  EXPECT_EQ(Seen([&] {
              h.PointerDown(kPanel);
              h.PointerMove(kWorld);
              h.PointerUp();
            }),
            (Frames{"", "", ""}));
  EXPECT_EQ(Seen([&] {
              h.PointerDown(kWorld);
              h.PointerMove(kPanel);
              h.PointerUp();
            }),
            (Frames{"DH1", "H1", "U1"}));
}

TEST_F(WorldPointerTest, EventsThatArriveTogetherTakeAFrameEach) {
  EXPECT_EQ(Seen([&] { h.TapScreenTogether(kWorld); }), (Frames{"DH1", "U1"}));
  // Two taps in one poll, the second on the panel, then a press held at a second point.
  EXPECT_EQ(Seen([&] {
              h.PointerEventsTogether({{K::Down, kWorld},
                                       {K::Up, kWorld2},
                                       {K::Down, kPanel},
                                       {K::Up, kPanel},
                                       {K::Down, kWorld2}});
              h.PointerUp();
            }),
            (Frames{"DH1", "U3", "", "", "DH3", "U3"}));
  // A release with no press before it (the press began outside the window) is nobody's.
  EXPECT_EQ(Seen([&] { h.PointerEventsTogether({{K::Up, kWorld}}); }), (Frames{""}));
}

TEST_F(WorldPointerTest, APressEndsForTheWorldWhenTheMainCameraGoes) {
  h.PointerDown(kWorld);
  h.Get("Camera").transform.localPosition.x = 1.0f;  // moving the camera keeps the press
  EXPECT_EQ(Seen([&] { h.PointerMove(kWorld); }), (Frames{"H2"}));
  SceneManager::Get().activeScene()->Destroy(h.Get("Camera"));
  EXPECT_EQ(Seen([&] {
              h.Frame();
              h.PointerMove(kWorld);
              h.PointerUp();
            }),
            (Frames{"H2", "", ""}));
}

}  // namespace
