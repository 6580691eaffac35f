#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Registry.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/Storage.h"
#include "engine/Time.h"

namespace fs = std::filesystem;

Harness::Harness(uint32_t seed, Int2 screen, BackendMaker makeBackend) {
  Storage::faults = {};
  Game::ResetWorld();
  Log::SetEcho(false);
  Log::Clear();
  Random::Seed(seed);
  static int counter = 0;
  dataDir_ = (fs::temp_directory_path() /
              ("tessera-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                 .string();
  fs::remove_all(dataDir_);
  fs::create_directories(dataDir_);
  backend_ = makeBackend ? makeBackend(dataDir_ + "/", screen)
                         : std::make_unique<NullBackend>(dataDir_ + "/", screen);
  injector_ = std::make_unique<InjectingBackend>(*backend_);
  RegisterGame();
  game_ = std::make_unique<Game>(*injector_);
  game_->SetFixedStep(1.0 / 60.0);
}

Harness::~Harness() {
  Storage::faults = {};
  Game::ResetWorld();
  game_.reset();
  injector_.reset();
  backend_.reset();
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

void Harness::Frame() {
  game_->Frame();
}

void Harness::Frames(int n) {
  for (int i = 0; i < n; ++i)
    Frame();
}

void Harness::Step(float seconds) {
  const int n = static_cast<int>(seconds / game_->fixedStep() + 0.5);
  Frames(n);
}

void Harness::Load(const std::string& scene) {
  SceneManager::Get().LoadScene(scene);
  Frame();  // built and woken at the end of this frame
  Frame();  // started
}

void Harness::Type(const std::string& text) {
  injector_->QueueText(text);
  Frame();
}

void Harness::PointerDown(Float2 screen) {
  // The frame loop clears the per-frame flags before polling, so they go through the backend.
  injector_->QueuePointer(screen, true, false);
  Frame();
}

void Harness::PointerMove(Float2 screen) {
  injector_->QueuePointer(screen, false, false);
  Frame();
}

void Harness::PointerUp() {
  injector_->QueuePointer(Input::State().pointerPosition, false, true);
  Frame();
}

void Harness::TapScreen(Float2 screen) {
  PointerDown(screen);
  PointerUp();
}

Float2 Harness::WorldToScreen(Float2 world) const {
  Camera* cam = Camera::main();
  EXPECT_NE(cam, nullptr) << "the scene has no main camera";
  if (!cam) return world;
  Float3 p = cam->WorldToScreenPoint(Float3(world, 0.0f));
  return Float2(p.x, p.y);
}

void Harness::TapWorld(float x, float y) {
  TapScreen(WorldToScreen(Float2(x, y)));
}

void Harness::Drag(const std::vector<Float2>& worldPoints) {
  if (worldPoints.empty()) return;
  PointerDown(WorldToScreen(worldPoints.front()));
  for (size_t i = 1; i < worldPoints.size(); ++i)
    PointerMove(WorldToScreen(worldPoints[i]));
  PointerUp();
}

void Harness::HoldWorld(float x, float y, float seconds) {
  PointerDown(WorldToScreen(Float2(x, y)));
  const int n = static_cast<int>(seconds / game_->fixedStep() + 0.5);
  for (int i = 1; i < n; ++i)
    PointerMove(WorldToScreen(Float2(x, y)));
  PointerUp();
}

void Harness::PointerEventsTogether(const std::vector<PointerEvent>& events) {
  injector_->QueuePointerEvents(events);
  Frame();
  // A frame shows at most one press or release; the rest follow in the next frames.
  while (Input::State().pointerEventsPending())
    Frame();
}

void Harness::TapScreenTogether(Float2 screen) {
  PointerEventsTogether({{PointerEvent::Kind::Down, screen}, {PointerEvent::Kind::Up, screen}});
}

void Harness::TapWorldTogether(float x, float y) {
  TapScreenTogether(WorldToScreen(Float2(x, y)));
}

void Harness::Key(KeyCode key) {
  injector_->QueueKey(key);
  Frame();
}

GameObject& Harness::Get(const std::string& nameOrPath) {
  GameObject* o = SceneManager::Get().Find(nameOrPath);
  if (!o) {
    ADD_FAILURE() << "no active object named " << nameOrPath;
    static Scene dummy("missing");
    static GameObject& none = dummy.CreateObject("missing");
    return none;
  }
  return *o;
}

void Harness::Tap(const std::string& objectName) {
  Tap(Get(objectName));
}

std::string Harness::ReadDataFile(const std::string& fileName) const {
  std::ifstream f(dataDir_ + "/" + fileName, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool Harness::DataFileExists(const std::string& fileName) const {
  return fs::exists(dataDir_ + "/" + fileName);
}

void Harness::WriteDataFile(const std::string& fileName, const std::string& text) const {
  std::ofstream f(dataDir_ + "/" + fileName, std::ios::binary | std::ios::trunc);
  f << text;
}

int Harness::LogCount(const std::string& text) {
  int n = 0;
  for (const auto& l : Log::Lines())
    if (l.text == text) ++n;
  return n;
}
