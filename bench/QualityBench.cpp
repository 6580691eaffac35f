// What the display quality costs: the menu's frame with real pixels at quality 0 (the plain
// frame), 1 (the glow) and 2 (the glow and the printer look), on the software renderer at
// 1080 x 2160 and, when the machine has a display, on the accelerated renderer in a window.
// MenuQualityRatios reports the times of levels 1 and 2 over level 0 as the counters "1/0" and
// "2/0".
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Registry.h"
#include "engine/Camera.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/GlowPulse.h"

namespace {

namespace fs = std::filesystem;

// Enough for every cache and render target to be made; the glow's opening pulse is closed at
// once, so each level measures its steady look (the pulse only changes a strength, not the
// work).
constexpr int kWarmUpFrames = 30;
constexpr int kRatioFrames = 40;

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

// The menu at one quality level, drawn for real.
class MenuAt {
 public:
  MenuAt(int quality, bool accelerated) {
    Game::ResetWorld();
    Log::SetEcho(false);
    Random::Seed(1234);
    data_ = (fs::temp_directory_path() / ("tessera-quality-bench-" + std::to_string(quality)))
                .string() +
            "/";
    fs::remove_all(data_);
    fs::create_directories(data_);
    if (std::FILE* f = std::fopen((data_ + "DrawQualityData0.json").c_str(), "w")) {
      std::fprintf(f, "{\"Quality\":%d,\"lovename\":\"小明\"}", quality);
      std::fclose(f);
    }
    SdlBackendOptions o;
    o.headless = !accelerated;
    // A window is sized in screen points; half the phone's pixels fit most desktops.
    o.windowSize = accelerated ? Int2(540, 1080) : Int2(1080, 2160);
    o.dataFolderOverride = data_;
    o.vsync = false;
    backend_ = std::make_unique<SdlBackend>(o);
    if (!backend_->Ready()) return;
    RegisterGame();
    game_ = std::make_unique<Game>(*backend_);
    game_->SetFixedStep(1.0 / 60.0);
    SceneManager::Get().LoadScene("Start");
    game_->Frame();
    if (Camera* cam = Camera::main())
      if (auto* pulse = cam->GetComponent<GlowPulse>()) pulse->Close();
    for (int i = 0; i < kWarmUpFrames; ++i)
      game_->Frame();
  }
  ~MenuAt() {
    Game::ResetWorld();
    game_.reset();
    backend_.reset();
    std::error_code ec;
    fs::remove_all(data_, ec);
  }
  bool ready() const { return game_ != nullptr; }
  void Frame() { game_->Frame(); }

 private:
  std::string data_;
  std::unique_ptr<SdlBackend> backend_;
  std::unique_ptr<Game> game_;
};

void MenuFrame(benchmark::State& state, bool accelerated) {
  if (accelerated && !HasDisplay()) {
    state.SkipWithError("no display: the accelerated renderer needs a window");
    return;
  }
  MenuAt menu(static_cast<int>(state.range(0)), accelerated);
  if (!menu.ready()) {
    state.SkipWithError("the renderer could not start");
    return;
  }
  for (auto _ : state)
    menu.Frame();
}

void MenuQualityRatios(benchmark::State& state, bool accelerated) {
  if (accelerated && !HasDisplay()) {
    state.SkipWithError("no display: the accelerated renderer needs a window");
    return;
  }
  double seconds[3] = {0, 0, 0};
  for (auto _ : state) {
    for (int q = 0; q < 3; ++q) {
      MenuAt menu(q, accelerated);
      if (!menu.ready()) {
        state.SkipWithError("the renderer could not start");
        return;
      }
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kRatioFrames; ++i)
        menu.Frame();
      seconds[q] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  state.counters["0 ms/frame"] = seconds[0] * 1000.0 / kRatioFrames;
  state.counters["1/0"] = seconds[1] / seconds[0];
  state.counters["2/0"] = seconds[2] / seconds[0];
}

}  // namespace

BENCHMARK_CAPTURE(MenuFrame, Software, false)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuFrame, Accelerated, true)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuQualityRatios, Software, false)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MenuQualityRatios, Accelerated, true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
