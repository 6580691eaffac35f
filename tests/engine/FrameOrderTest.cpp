// The frame loop's order, the lifecycle of components and the timing of sequences.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace {

// Probe components append each callback they receive to one shared log, and the tests step the
// harness frame by frame and compare that log, or counters raised by coroutines, with exact
// expected values. The fixture empties the log before a test's body, and Fresh() loads an empty
// scene to build in. A test interested in only part of a sequence clears the log once its setup
// has run. Other tests cover deferred destruction, waits, the real clock, kept frames and scene
// changes by the same stepping.
std::vector<std::string> calls;

// Records every call it receives, tagged with its name.
class Probe : public Component {
 public:
  // Read at the moment of each call, so a callback that ran before the tag was assigned would be
  // logged under "p".
  std::string tag = "p";
  // Null means Start launches nothing. As Start reads it, it has to be set before the component's
  // first frame.
  Routine (*routine)(Probe&) = nullptr;
  void Awake() override { calls.push_back(tag + ".Awake"); }
  void OnEnable() override { calls.push_back(tag + ".OnEnable"); }
  void Start() override {
    calls.push_back(tag + ".Start");
    // Logged before launching, because the coroutine runs up to its first co_await inside
    // StartRoutine; "late.Start" therefore comes right before "seq.begin".
    if (routine) StartRoutine(routine(*this));
  }
  void Update() override { calls.push_back(tag + ".Update"); }
  void LateUpdate() override { calls.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(tag + ".OnDestroy"); }
};

class EarlyProbe : public Probe {
 public:
  // Hides nothing virtual: the constant belongs to the type, so AddComponent must be given
  // EarlyProbe itself for the order to count.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::EditAtRelease;
};

// Spans two frames when launched from Start. It begins in frame 1, resumes between Update and
// LateUpdate of frame 2, and its end-of-frame wait finishes in that same frame 2, after
// LateUpdate.
Routine EveryPhase(Probe& p) {
  calls.push_back("seq.begin");
  co_await NextFrame();
  calls.push_back("seq.nextFrame");
  co_await EndOfFrame();
  calls.push_back("seq.endOfFrame");
}

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Harness h;
  Scene& Fresh() {
    SceneManager::Get().Register("Probe", [](Scene&) {});
    h.Load("Probe");
    return *SceneManager::Get().activeScene();
  }
};

TEST_F(FrameOrder, LifecycleAndPhasesRunInOrder) {
  Scene& scene = Fresh();
  // Holds waking back until EndBuild, so the tags and the routine are in place before the first
  // callback is logged.
  scene.BeginBuild();
  Probe& late = scene.CreateObject("late").AddComponent<Probe>();
  late.tag = "late";
  late.routine = EveryPhase;
  EarlyProbe& early = scene.CreateObject("early").AddComponent<EarlyProbe>();
  early.tag = "early";
  // Nothing wakes while the scene is being built: references are wired first.
  EXPECT_TRUE(calls.empty());
  scene.EndBuild();
  // Waking goes object by object in creation order, Awake and OnEnable together; kUpdateOrder has
  // no say here, so "late" comes first.
  EXPECT_EQ(calls, (std::vector<std::string>{"late.Awake", "late.OnEnable", "early.Awake",
                                             "early.OnEnable"}));
  calls.clear();
  h.Frame();
  h.Frame();
  // Starts first, updates by kUpdateOrder, the sequence after Update and before LateUpdate,
  // end-of-frame waits after LateUpdate.
  EXPECT_EQ(calls, (std::vector<std::string>{
                       "late.Start", "seq.begin", "early.Start", "early.Update", "late.Update",
                       "early.LateUpdate", "late.LateUpdate",  // frame 1
                       "early.Update", "late.Update", "seq.nextFrame", "early.LateUpdate",
                       "late.LateUpdate", "seq.endOfFrame"}));  // frame 2
}

// Spawns a new object from its Update; the new one must start before its first Update.
class Spawner : public Component {
 public:
  bool spawned = false;
  void Update() override {
    if (spawned) return;
    spawned = true;
    // The log expects "child.Awake" and not "p.Awake", so waking has to wait until this builder
    // has set the tag and returned.
    Instantiate(
        [](Scene& s, GameObject* parent) -> GameObject& {
          GameObject& o = s.CreateObject("child", parent);
          o.AddComponent<Probe>().tag = "child";
          return o;
        },
        gameObject().scene());
  }
};

TEST_F(FrameOrder, StartRunsOnceBeforeFirstUpdateForObjectsMadeMidFrame) {
  Scene& scene = Fresh();
  scene.CreateObject("spawner").AddComponent<Spawner>();
  h.Frames(3);
  // Three frames give only two Update and LateUpdate pairs: the child wakes in the frame that
  // spawns it, but sits out the rest of that frame's updates.
  EXPECT_EQ(calls, (std::vector<std::string>{"child.Awake", "child.OnEnable", "child.Start",
                                             "child.Update", "child.LateUpdate", "child.Update",
                                             "child.LateUpdate"}));
}

// Whether an object counts as active follows every change above it: a parent turned off or on,
// a move under an inactive or an active parent, and a child made inside an inactive parent; and
// only what is active gets its Update and LateUpdate.
TEST_F(FrameOrder, ActivityFollowsParentsAndMovesAndOnlyActiveObjectsUpdate) {
  Scene& scene = Fresh();
  GameObject& top = scene.CreateObject("top");
  GameObject& mid = scene.CreateObject("mid", &top);
  GameObject& leaf = scene.CreateObject("leaf", &mid);
  leaf.AddComponent<Probe>().tag = "leaf";
  GameObject& off = scene.CreateObject("off");
  off.SetActive(false);
  GameObject& inside = scene.CreateObject("inside", &off);
  h.Frame();
  // Drops the leaf's waking and first frame, so that what follows logs only changes of activity.
  calls.clear();

  EXPECT_FALSE(inside.activeInHierarchy()) << "made inside an inactive parent";
  top.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
  h.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf.OnDisable"}));
  calls.clear();

  // From one inactive parent to another: the leaf's state does not change, so no second OnDisable
  // may appear in the next log.
  mid.transform.SetParent(&off.transform);
  EXPECT_FALSE(leaf.activeInHierarchy());
  off.SetActive(true);
  EXPECT_TRUE(inside.activeInHierarchy());
  EXPECT_TRUE(leaf.activeInHierarchy()) << "moved away from the inactive parent";
  h.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf.OnEnable", "leaf.Update", "leaf.LateUpdate"}));
  calls.clear();

  // top has been off since it was deactivated above, so the move alone disables the leaf.
  mid.transform.SetParent(&top.transform);
  EXPECT_FALSE(leaf.activeInHierarchy()) << "moved under the inactive parent again";
  h.Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"leaf.OnDisable"}));
}

// A frame that draws exactly what is on screen is not drawn again; any change is.
TEST_F(FrameOrder, AStillFrameIsKeptAndAChangedOneIsDrawn) {
  Scene& scene = Fresh();
  // Lets the backend keep an unchanged frame and count it as kept, which the two counters below
  // rely on.
  h.backend().drawEveryFrame = false;
  GameObject& canvas = scene.CreateObject("Canvas");
  UI::RectTransform::Of(canvas);
  canvas.AddComponent<UI::Canvas>();
  GameObject& box = scene.CreateObject("Box", &canvas);
  UI::RectTransform::Of(box).sizeDelta = Float2(100.0f);
  UI::Image& image = box.AddComponent<UI::Image>();
  h.Frames(2);
  const int drawn = h.backend().DrawCount(), kept = h.backend().KeptCount();
  h.Frames(5);
  EXPECT_EQ(h.backend().DrawCount(), drawn) << "a still screen is not drawn again";
  EXPECT_EQ(h.backend().KeptCount(), kept + 5);
  // The changes add up on one box, and hiding it comes last: a new colour or position on a hidden
  // box would leave the picture the same and draw nothing.
  for (auto change : std::vector<std::function<void()>>{
           [&] { image.color = Rgba(1.0f, 0.0f, 0.0f, 1.0f); },
           [&] { box.GetComponent<UI::RectTransform>()->anchoredPosition.x += 1.0f; },
           [&] { box.SetActive(false); }}) {
    const int before = h.backend().DrawCount();
    change();
    h.Frames(3);
    EXPECT_EQ(h.backend().DrawCount(), before + 1) << "a change is drawn once, then kept";
  }
}

TEST_F(FrameOrder, DestroyIsDeferredToTheEndOfTheFrame) {
  Scene& scene = Fresh();
  GameObject& o = scene.CreateObject("victim");
  o.AddComponent<Probe>().tag = "v";
  h.Frame();
  calls.clear();
  scene.Destroy(o);
  EXPECT_TRUE(o.destroyed());
  EXPECT_EQ(scene.Find("victim"), nullptr) << "a destroyed object is no longer found";
  EXPECT_TRUE(calls.empty()) << "but it is only torn down at the end of the frame";
  h.Frame();
  // No Update between the two: once Destroy is called the object gets no further updates, although
  // its teardown waits for the end of the frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"v.OnDisable", "v.OnDestroy"}));
  EXPECT_EQ(scene.Find("victim", true), nullptr);
}

// Never ends by itself, so its owner has to end it, and count must outlive the last resumption.
// The first tick falls inside StartRoutine, then one follows every second frame: 1 tick at once, 2
// after two frames, 3 after four.
Routine Ticker(int& count) {
  for (;;) {
    ++count;
    co_await Wait(0.02f);
  }
}

// Adds nothing to Component; it is a bare owner for coroutines and leaves the log alone.
class Holder : public Component {};

TEST_F(FrameOrder, WaitLandsOnTheFixedStepAndNeverResumesInTheFrameOfTheCall) {
  Scene& scene = Fresh();
  Holder& holder = scene.CreateObject("holder").AddComponent<Holder>();
  h.Frame();
  int count = 0;
  std::vector<int64_t> frames;
  // State comes in as parameters rather than captures, since a coroutine lambda's captures live in
  // the closure object and not in the coroutine's frame.
  auto seq = [](int& n, std::vector<int64_t>& f) -> Routine {
    for (int i = 0; i < 3; ++i) {
      f.push_back(Time::frameCount);
      co_await Wait(0.0f);  // even a zero wait resumes on a later frame
      ++n;
    }
  };
  const int64_t start = Time::frameCount;
  holder.StartRoutine(seq(count, frames));
  EXPECT_EQ(count, 0);
  h.Frames(3);
  EXPECT_EQ(count, 3);
  // The first entry is made during the call itself, the next two on the following frames. The
  // third resumption only raises the count to 3 and leaves the loop.
  EXPECT_EQ(frames, (std::vector<int64_t>{start, start + 1, start + 2}));

  // 0.02 s on a 1/60 s step: 1.2 frames, so every wait takes two frames.
  int ticks = 0;
  holder.StartRoutine(Ticker(ticks));
  EXPECT_EQ(ticks, 1);
  h.Frames(1);
  EXPECT_EQ(ticks, 1);
  h.Frames(1);
  EXPECT_EQ(ticks, 2);
  // A 0.5 s wait ends on exactly the 30th frame, not the 31st.
  bool done = false;
  auto half = [](bool& d) -> Routine {
    co_await Wait(0.5f);
    d = true;
  };
  holder.StartRoutine(half(done));
  // 0.5 s times 60 steps a second is 30 frames. Thirty rounded steps may add up to a hair under
  // 0.5, and that must not cost an extra frame.
  h.Frames(29);
  EXPECT_FALSE(done);
  h.Frames(1);
  EXPECT_TRUE(done);
}

// On the real clock a frame advances the game by the time since the last one, but never by more
// than the longest frame: a game back from the background does not jump its sequences ahead.
TEST_F(FrameOrder, TheRealClockAdvancesByTheGapAndALongStallByTheLongestFrame) {
  Fresh();
  double now = 1000.0;
  h.game().SetClock([&now] { return now; });
  // Zero turns the fixed step off, so frames take their length from the clock set above, which
  // moves only when the test adds to now.
  h.game().SetFixedStep(0.0);
  h.Frame();
  EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 60.0f) << "the first frame on the clock has no gap";
  struct Case {
    double gap;
    double advance;
  };
  // The order matters: 0.01 after the 30-second stall shows that the time cut off is dropped, not
  // paid back on later frames.
  const Case cases[] = {
      {0.02, 0.02},
      {0.05, 0.05},
      {Game::kLongestFrame, Game::kLongestFrame},
      {0.25, Game::kLongestFrame},
      {30.0, Game::kLongestFrame},
      {0.01, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    const double before = Time::timeExact;
    now += c.gap;
    h.Frame();
    EXPECT_NEAR(Time::timeExact - before, c.advance, 1e-9);
    EXPECT_FLOAT_EQ(Time::deltaTime, static_cast<float>(c.advance));
  }
}

TEST_F(FrameOrder, SequencesEndWithTheirComponent) {
  Scene& scene = Fresh();
  struct Case {
    const char* how;
    void (*end)(Scene&, GameObject&, Holder&);
  };
  // Captureless lambdas, so they convert to the plain function pointer in Case. Each gets a fresh
  // object below, as some of them leave theirs disabled or destroyed.
  const Case cases[] = {
      {"destroyed", [](Scene& s, GameObject& o, Holder&) { s.Destroy(o); }},
      {"object deactivated", [](Scene&, GameObject& o, Holder&) { o.SetActive(false); }},
      {"component disabled", [](Scene&, GameObject&, Holder& c) { c.SetEnabled(false); }},
      {"stopped", [](Scene&, GameObject&, Holder& c) { c.StopAllRoutines(); }},
  };
  for (const Case& c : cases) {
    GameObject& o = scene.CreateObject(c.how);
    Holder& holder = o.AddComponent<Holder>();
    h.Frame();
    int ticks = 0;
    holder.StartRoutine(Ticker(ticks));
    h.Frames(2);
    ASSERT_EQ(ticks, 2) << c.how;
    c.end(scene, o, holder);
    // A sequence still running would add five ticks in ten frames and reach 7.
    h.Frames(10);
    EXPECT_EQ(ticks, 2) << c.how;
  }
  // A single sequence can be stopped by its handle while another runs on.
  Holder& holder = scene.CreateObject("two").AddComponent<Holder>();
  h.Frame();
  int a = 0, b = 0;
  RoutineHandle ha = holder.StartRoutine(Ticker(a));
  holder.StartRoutine(Ticker(b));
  // Stopped before any frame, yet a stays at 1 and not 0, because the first tick ran inside
  // StartRoutine. b goes on to 1 + 4 / 2 = 3.
  holder.StopRoutine(ha);
  h.Frames(4);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 3);
}

TEST_F(FrameOrder, NestedSequencesResumeTheirCaller) {
  Scene& scene = Fresh();
  Holder& holder = scene.CreateObject("holder").AddComponent<Holder>();
  h.Frame();
  std::vector<std::string> steps;
  auto inner = [](std::vector<std::string>& s) -> Routine {
    s.push_back("inner.begin");
    co_await NextFrame();
    s.push_back("inner.end");
  };
  auto outer = [inner](std::vector<std::string>& s) -> Routine {
    s.push_back("outer.begin");
    // Awaiting a routine runs it at once up to its own first wait, and its end resumes the caller
    // in the same frame, so a single frame completes both.
    co_await inner(s);
    s.push_back("outer.end");
  };
  holder.StartRoutine(outer(steps));
  EXPECT_EQ(steps, (std::vector<std::string>{"outer.begin", "inner.begin"}));
  h.Frame();
  EXPECT_EQ(steps,
            (std::vector<std::string>{"outer.begin", "inner.begin", "inner.end", "outer.end"}));
}

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

TEST_F(FrameOrder, ASurvivingObjectKeepsItsStateAcrossSceneChanges) {
  Scene& scene = Fresh();
  GameObject& keep = scene.CreateObject("keeper");
  Counter& counter = keep.AddComponent<Counter>();
  scene.CreateObject("local").AddComponent<Counter>();
  // Has to come before the load, or the keeper would go with its scene as "local" does.
  SceneManager::Get().DontDestroyOnLoad(keep);
  h.Frames(5);
  SceneManager::Get().Register("Other", [](Scene& s) { s.CreateObject("other"); });
  h.Load("Other");
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Other");
  EXPECT_EQ(SceneManager::Get().Find("keeper"), &keep);
  EXPECT_EQ(SceneManager::Get().Find("local"), nullptr);
  // Taken after the load, so frames run by loading do not count towards the two checked here.
  const int before = counter.updates;
  h.Frames(2);
  EXPECT_EQ(counter.updates, before + 2);
}

TEST_F(FrameOrder, BackgroundLoadWaitsForActivation) {
  Fresh();
  SceneManager::Get().Register(
      "Next", [](Scene& s) { s.CreateObject("next").AddComponent<Probe>().tag = "n"; });
  std::shared_ptr<AsyncOperation> op = SceneManager::Get().LoadSceneAsync("Next");
  ASSERT_NE(op, nullptr);
  // Set before any frame runs, so the load cannot activate first; progress then rests at 0.9.
  op->allowSceneActivation = false;
  h.Frames(3);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_TRUE(calls.empty()) << "nothing of a held-back scene wakes";
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Probe");
  op->allowSceneActivation = true;
  h.Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Next");
  // The activating frame only wakes the object; its Start and Update are not part of that frame.
  EXPECT_EQ(calls, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));

  // A handle superseded by any number of newer loads stays readable.
  std::shared_ptr<AsyncOperation> old = SceneManager::Get().LoadSceneAsync("Probe");
  // Each load supersedes the one before it, while the shared pointer keeps the first operation
  // alive to be read.
  for (int i = 0; i < 12; ++i)
    SceneManager::Get().LoadSceneAsync("Next");
  h.Frames(2);
  EXPECT_TRUE(old->isDone);
  // Done with progress short of 1 is how a discarded load reads, so isDone alone does not mean
  // that its scene became active.
  EXPECT_LT(old->progress, 1.0f);
  EXPECT_EQ(SceneManager::Get().activeScene()->name(), "Next");
}

}  // namespace
