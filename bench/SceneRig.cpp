// The benchmarks' headless game and its finger.
#include "bench/SceneRig.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/InjectingBackend.h"
#include "app/Registry.h"
#include "bench/AllocationCounter.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "keys/KeyManager.h"
#include "platform/null/NullBackend.h"

namespace fs = std::filesystem;

namespace bench {

namespace {

// A few dozen different pictures in different palettes: enough that lines differ, few enough
// that making them costs nothing next to the scene.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> out;
    for (int k = 0; k < 48; ++k) {
      Grid2<int> map;
      for (int x = 0; x < 16; ++x)
        for (int y = 0; y < 16; ++y)
          map(x, y) = (x * (k + 3) + y * (k % 5 + 1) + x * y) % 9 - 1;
      out.push_back(
          KeyManager::Encode(k % 8, "画" + std::to_string(k), map, 0, KeySeeds{k + 1, 7}).key);
    }
    return out;
  }();
  return keys;
}

nlohmann::ordered_json Vessel(const std::string& name, const std::string& key) {
  return {{"name", name}, {"oldeList", nlohmann::ordered_json::array()}, {"key", key}};
}

}  // namespace

SceneRig::SceneRig(Int2 screen) {
  Game::ResetWorld();
  Log::SetEcho(false);
  Log::Clear();
  Random::Seed(1234);
  static int counter = 0;
  dataDir_ = (fs::temp_directory_path() /
              ("tessera-bench-" + std::to_string(::getpid()) + "-" + std::to_string(++counter)))
                 .string();
  fs::remove_all(dataDir_);
  fs::create_directories(dataDir_);
  backend_ = std::make_unique<NullBackend>(dataDir_ + "/", screen);
  injector_ = std::make_unique<InjectingBackend>(*backend_);
  RegisterGame();
  game_ = std::make_unique<Game>(*injector_);
  game_->SetFixedStep(1.0 / 60.0);
}

SceneRig::~SceneRig() {
  Game::ResetWorld();
  game_.reset();
  injector_.reset();
  backend_.reset();
  std::error_code ec;
  fs::remove_all(dataDir_, ec);
}

void SceneRig::WriteLibrary(int entries, int drawings) {
  const auto& keys = Keys();
  nlohmann::ordered_json file;
  file["drawData"] = nlohmann::ordered_json::array();
  for (int i = 0; i < drawings; ++i)
    file["drawData"].push_back(Vessel("画" + std::to_string(i), keys[i % keys.size()]));
  file["jigsawData"] = nlohmann::ordered_json::array();
  file["outlineData"] = nlohmann::ordered_json::array();
  file["completeness"] = nlohmann::ordered_json::array();
  for (int i = 0; i < entries; ++i) {
    file["jigsawData"].push_back(Vessel("拼图 " + std::to_string(i), keys[(i * 7) % keys.size()]));
    file["outlineData"].push_back("");
    file["completeness"].push_back(i % 3 == 0 ? 1000 : (i * 37) % 1000);
  }
  std::ofstream(dataDir_ + "/KeysData0.json", std::ios::binary | std::ios::trunc) << file.dump();
}

void SceneRig::Load(const std::string& scene) {
  SceneManager::Get().LoadScene(scene);
  Frame();  // built and woken at the end of this frame
  Frame();  // started
}

void SceneRig::Frame() {
  game_->Frame();
}

void SceneRig::Frames(int n) {
  for (int i = 0; i < n; ++i)
    Frame();
}

void SceneRig::PointerDown(Float2 screen) {
  injector_->QueuePointer(screen, true, false);
  Frame();
}

void SceneRig::PointerMove(Float2 screen) {
  injector_->QueuePointer(screen, false, false);
  Frame();
}

void SceneRig::PointerUp() {
  injector_->QueuePointer(Input::State().pointerPosition, false, true);
  Frame();
}

Float2 SceneRig::WorldToScreen(Float2 world) const {
  if (!Camera::main()) return world;
  const Float3 p = Camera::main()->WorldToScreenPoint(Float3(world, 0.0f));
  return Float2(p.x, p.y);
}

GameObject* SceneRig::Find(const std::string& name) {
  return SceneManager::Get().Find(name);
}

Float2 SceneRig::CentreOf(const std::string& name) {
  GameObject* o = Find(name);
  UI::RectTransform* rt = o ? o->GetComponent<UI::RectTransform>() : nullptr;
  return rt ? rt->ScreenRect().center() : Float2(0.0f);
}

Float2 Wave::At(int frame) const {
  // A triangle wave: out and back at an even speed, like a finger sweeping.
  const float phase = static_cast<float>(frame % period) / static_cast<float>(period);
  const float t = phase < 0.5f ? phase * 2.0f : 2.0f - phase * 2.0f;
  return from + reach * (t - 0.5f);
}

void MeasureFrames(benchmark::State& state, SceneRig& rig,
                   const std::function<bool(int frame)>& before) {
  int frame = 0;
  const AllocationScope allocations;
  for (auto _ : state) {
    if (!before || !before(frame)) rig.Frame();
    ++frame;
  }
  state.counters["allocs/frame"] = allocations.PerFrame(static_cast<double>(frame));
}

}  // namespace bench
