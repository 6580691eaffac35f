/*
 * Sets up a fresh world, log, random seed and data folder, then stacks the game on an injecting
 * backend on a null backend. Pointer calls queue one event in the injector and run one frame, so
 * the game meets it in its normal polling. Failures go to the virtual Fail, which may return in a
 * subclass, so each failing path also gives back a usable value.
 */
#include "tests/support/HeadlessGame.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/Registry.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/ui/RectTransform.h"

namespace fs = std::filesystem;

HeadlessGame::HeadlessGame(uint32_t seed, Int2 screen, BackendMaker makeBackend) {
  Game::ResetWorld();
  Log::SetEcho(false);
  Log::Clear();
  Random::Seed(seed);
  // The process id separates parallel processes, and the counter separates several games within
  // one.
  static int counter = 0;
  dataDir_ = (fs::temp_directory_path() /
              ("tessera-headless-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                 .string();
  // An earlier process with the same id may have left a folder here, and its saves would leak into
  // this run.
  fs::remove_all(dataDir_);
  fs::create_directories(dataDir_);
  backend_ = makeBackend ? makeBackend(dataDir_ + "/", screen)
                         : std::make_unique<NullBackend>(dataDir_ + "/", screen);
  injector_ = std::make_unique<InjectingBackend>(*backend_);
  RegisterGame();
  game_ = std::make_unique<Game>(*injector_);
  game_->SetFixedStep(1.0 / 60.0);
}

HeadlessGame::~HeadlessGame() {
  // The world is reset while the game and backends still exist; they then go in reverse order of
  // construction, each before what it was built on.
  Game::ResetWorld();
  game_.reset();
  injector_.reset();
  backend_.reset();
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

void HeadlessGame::Fail(const std::string& what) const {
  std::fprintf(stderr, "headless game: %s\n", what.c_str());
  std::abort();
}

void HeadlessGame::Frame() {
  game_->Frame();
}

void HeadlessGame::Frames(int n) {
  for (int i = 0; i < n; ++i)
    Frame();
}

void HeadlessGame::Step(float seconds) {
  // Adding 0.5 rounds to the nearest frame: 0.7f is slightly below 0.7 and would otherwise be cut
  // to 41 frames instead of 42. Less than half a step runs none.
  Frames(static_cast<int>(seconds / game_->fixedStep() + 0.5));
}

void HeadlessGame::Load(const std::string& scene) {
  SceneManager::Get().LoadScene(scene);
  Frame();  // built and woken at the end of this frame
  Frame();  // started
}

void HeadlessGame::PointerDown(Float2 screen) {
  // The frame loop clears the per-frame flags before polling, so they go through the backend.
  injector_->QueuePointer(screen, true, false);
  Frame();
}

void HeadlessGame::PointerMove(Float2 screen) {
  injector_->QueuePointer(screen, false, false);
  Frame();
}

void HeadlessGame::PointerUp() {
  injector_->QueuePointer(Input::State().pointerPosition, false, true);
  Frame();
}

Float2 HeadlessGame::WorldToScreen(Float2 world) const {
  const Camera* cam = Camera::main();
  if (!cam) {
    Fail("the scene has no main camera");
    return world;
  }
  const Float3 p = cam->WorldToScreenPoint(Float3(world, 0.0f));
  return Float2(p.x, p.y);
}

GameObject* HeadlessGame::Find(const std::string& nameOrPath) {
  return SceneManager::Get().Find(nameOrPath);
}

bool HeadlessGame::WidgetCentre(GameObject& widget, Float2& out) const {
  // This looks at the whole hierarchy, so an active widget under an inactive parent fails too.
  if (!widget.activeInHierarchy()) {
    Fail("Tap on an inactive widget: " + widget.Path());
    return false;
  }
  const UI::RectTransform* rt = widget.GetComponent<UI::RectTransform>();
  if (!rt) {
    Fail("Tap on an object without a RectTransform: " + widget.Path());
    return false;
  }
  out = rt->ScreenRect().center();
  return true;
}

Float2 HeadlessGame::CentreOf(const std::string& objectName) {
  Float2 centre(0.0f);
  if (GameObject* o = Find(objectName))
    WidgetCentre(*o, centre);
  else
    Fail("no active object named " + objectName);
  return centre;
}
