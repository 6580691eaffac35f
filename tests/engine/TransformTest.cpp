// World matrices are kept between frames and made again when a transform or a parent changes:
// whatever moves, turns, grows or changes parent is drawn where it now stands in the same frame,
// whichever part of the frame wrote the change.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "tests/support/Harness.h"

namespace {

// Keeps the drawn quads of the marker colour (pure red) from the last drawn frame, in world units
// through the test's camera: 60 pixels a unit, the world's origin at the screen's middle.
class MarkerWatch : public NullBackend {
 public:
  using NullBackend::NullBackend;
  struct Quad {
    Float2 centre;
    Float2 firstCorner;  // from the centre to the corner drawn first (the sprite's top left)
  };
  std::vector<Quad> lastFrame;

  void Draw(const RenderList& list) override {
    NullBackend::Draw(list);
    lastFrame.clear();
    for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
      const Vertex& v = list.vertices[i];
      if (v.r != 255 || v.g != 0 || v.b != 0) continue;
      Float2 sum(0.0f);
      for (size_t k = 0; k < 4; ++k)
        sum += ToWorld(list.vertices[i + k].position);
      const Float2 centre = sum / 4.0f;
      lastFrame.push_back(Quad{centre, ToWorld(v.position) - centre});
    }
  }
  static Float2 ToWorld(Float2 px) {
    return Float2((px.x - 540.0f) / 60.0f, (1080.0f - px.y) / 60.0f);
  }
};

std::unique_ptr<NullBackend> MakeWatch(const std::string& folder, Int2 screen) {
  auto b = std::make_unique<MarkerWatch>(folder, screen);
  b->drawEveryFrame = true;
  return b;
}

enum class Phase { Update, Routine, LateUpdate };

// Writes one change into the transforms in frame `changeFrame`, in the part of the frame it is
// told: its Update, a routine (which runs after every Update), or its LateUpdate.
class Mover : public Component {
 public:
  Phase phase = Phase::Update;
  int changeFrame = 0;
  std::function<void()> change;
  int frame = 0;

  void Start() override { StartRoutine(Watch(*this)); }
  void Update() override {
    ++frame;
    if (phase == Phase::Update && frame == changeFrame) change();
  }
  void LateUpdate() override {
    if (phase == Phase::LateUpdate && frame == changeFrame) change();
  }
  static Routine Watch(Mover& m) {
    for (;;) {
      if (m.phase == Phase::Routine && m.frame == m.changeFrame) m.change();
      co_await NextFrame();
    }
  }
};

// Body (root, at the origin) holds Arm at (2, 1), which holds Hand at (1, 0): a red 2 x 1
// rectangle drawn at (3, 1) with its top-left corner at (-1, 0.5) from its centre. Other stands
// apart at (-5, -5), turned a quarter to the left.
struct Rig {
  Transform* body = nullptr;
  Transform* arm = nullptr;
  Transform* hand = nullptr;
  Transform* other = nullptr;
};

struct Case {
  const char* what;
  std::function<void(Rig&)> change;
  Float2 centre;
  Float2 firstCorner;
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"nothing changes", [](Rig&) {}, {3, 1}, {-1, 0.5f}},
      {"the hand moves",
       [](Rig& r) { r.hand->localPosition = Float3(0, 2, 0); },
       {2, 3},
       {-1, 0.5f}},
      {"the arm moves", [](Rig& r) { r.arm->localPosition.x = -3; }, {-2, 1}, {-1, 0.5f}},
      {"the body moves", [](Rig& r) { r.body->localPosition.y = -4; }, {3, -3}, {-1, 0.5f}},
      {"the arm turns a quarter left",
       [](Rig& r) { r.arm->localEulerAngles.z = 90; },
       {2, 2},
       {-0.5f, -1}},
      {"the hand turns half round",
       [](Rig& r) { r.hand->localEulerAngles.z = 180; },
       {3, 1},
       {1, -0.5f}},
      {"the arm tilts over in depth",
       [](Rig& r) { r.arm->localEulerAngles.x = 180; },
       {3, 1},
       {-1, -0.5f}},
      {"the arm grows", [](Rig& r) { r.arm->localScale = Float3(2, 3, 1); }, {4, 1}, {-2, 1.5f}},
      {"the body grows", [](Rig& r) { r.body->localScale.x = 0.5f; }, {1.5f, 1}, {-0.5f, 0.5f}},
      {"the hand moves to another parent",
       [](Rig& r) { r.hand->SetParent(r.other, false); },
       {-5, -4},
       {-0.5f, -1}},
      {"the hand moves to another parent where it stands",
       [](Rig& r) { r.hand->SetParent(r.other, true); },
       {3, 1},
       {-0.5f, -1}},
      {"the hand becomes a root",
       [](Rig& r) { r.hand->SetParent(nullptr, false); },
       {1, 0},
       {-1, 0.5f}},
      {"the arm moves and moves back",
       [](Rig& r) {
         r.arm->localPosition.x = 7;
         (void)r.hand->position();  // the matrices made for the moved arm
         r.arm->localPosition.x = 2;
       },
       {3, 1},
       {-1, 0.5f}},
  };
  return cases;
}

class TransformTest : public ::testing::Test {
 protected:
  Harness h{1234, Int2(1080, 2160), MakeWatch};
  MarkerWatch& watch() { return static_cast<MarkerWatch&>(h.backend()); }

  // A fresh scene with the rig; the mover writes `change` two frames after the load, in the
  // part of the frame given.
  Rig Build(Phase phase, const std::function<void(Rig&)>& change) {
    auto rig = std::make_shared<Rig>();
    auto mover = std::make_shared<Mover*>();
    SceneManager::Get().Register("Arms", [rig, mover, phase, change](Scene& s) {
      s.CreateObject("Camera").AddComponent<Camera>().orthographicSize = 18.0f;
      GameObject& body = s.CreateObject("Body");
      GameObject& arm = s.CreateObject("Arm");
      arm.transform.SetParent(&body.transform);
      arm.transform.localPosition = Float3(2, 1, 0);
      GameObject& hand = s.CreateObject("Hand");
      hand.transform.SetParent(&arm.transform);
      hand.transform.localPosition = Float3(1, 0, 0);
      auto& sprite = hand.AddComponent<SpriteRenderer>();
      sprite.sprite = &Resources::GetSprite("white");
      sprite.size = Float2(2, 1);
      sprite.color = Rgba(1, 0, 0, 1);
      GameObject& other = s.CreateObject("Other");
      other.transform.localPosition = Float3(-5, -5, 0);
      other.transform.localEulerAngles.z = 90;
      *rig = Rig{&body.transform, &arm.transform, &hand.transform, &other.transform};
      Mover& m = s.CreateObject("Mover").AddComponent<Mover>();
      m.phase = phase;
      m.changeFrame = -1;
      m.change = [rig, change] { change(*rig); };
      *mover = &m;
    });
    h.Load("Arms");
    (*mover)->changeFrame = (*mover)->frame + 2;
    return *rig;
  }
};

void ExpectDrawnAt(const MarkerWatch& w, Float2 centre, Float2 corner, const char* when) {
  SCOPED_TRACE(when);
  ASSERT_EQ(w.lastFrame.size(), 1u);
  EXPECT_NEAR(w.lastFrame[0].centre.x, centre.x, 1e-3f);
  EXPECT_NEAR(w.lastFrame[0].centre.y, centre.y, 1e-3f);
  EXPECT_NEAR(w.lastFrame[0].firstCorner.x, corner.x, 1e-3f);
  EXPECT_NEAR(w.lastFrame[0].firstCorner.y, corner.y, 1e-3f);
}

TEST_F(TransformTest, ChangesShowInTheFrameThatMadeThem) {
  const std::pair<Phase, const char*> phases[] = {{Phase::Update, "in Update"},
                                                  {Phase::Routine, "in a routine"},
                                                  {Phase::LateUpdate, "in LateUpdate"}};
  for (const Case& c : Cases()) {
    for (const auto& [phase, phaseName] : phases) {
      SCOPED_TRACE(std::string(c.what) + " " + phaseName);
      Build(phase, c.change);
      // The load frame and frame 1 draw the rig as built, so its matrices are kept by then.
      h.Frame();
      ExpectDrawnAt(watch(), Float2(3, 1), Float2(-1, 0.5f), "before the change");
      h.Frame();
      ExpectDrawnAt(watch(), c.centre, c.firstCorner, "in the frame of the change");
      h.Frame();
      ExpectDrawnAt(watch(), c.centre, c.firstCorner, "a frame later");
    }
  }
}

// Reading a world position between writes answers for the values as they are at that moment,
// up and down the chain, not for the ones the last frame drew.
TEST_F(TransformTest, WorldPositionsFollowEveryWrite) {
  Rig r = Build(Phase::Update, [](Rig&) {});
  h.Frame();
  EXPECT_EQ(r.hand->position(), Float3(3, 1, 0));
  r.body->localPosition.x = 10;
  EXPECT_EQ(r.hand->position(), Float3(13, 1, 0));
  r.arm->localEulerAngles.z = 90;
  EXPECT_NEAR(r.hand->position().x, 12, 1e-5f);
  EXPECT_NEAR(r.hand->position().y, 2, 1e-5f);
  r.hand->SetPosition(Float3(0, 0, 0));
  EXPECT_NEAR(r.hand->position().x, 0, 1e-5f);
  EXPECT_NEAR(r.hand->position().y, 0, 1e-5f);
  r.arm->SetParent(r.other, true);
  EXPECT_NEAR(r.arm->position().x, 12, 1e-5f);
  EXPECT_NEAR(r.arm->position().y, 1, 1e-5f);
  r.other->localPosition = Float3(0, 0, 0);
  // The arm's local place under Other is kept, so it swings with Other.
  const Float3 armLocal = r.arm->localPosition;
  EXPECT_NEAR(r.arm->position().x, -armLocal.y, 1e-5f);
  EXPECT_NEAR(r.arm->position().y, armLocal.x, 1e-5f);
}

}  // namespace
