// What the engine costs per frame on top of the quads it draws: a busy scene run through
// Game::Frame on the headless software renderer, against the very same quads pushed through a
// bare SDL_RenderGeometry loop, and how many heap allocations a steady frame makes.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/AllocationCounter.h"
#include "content/Content.h"
#include "engine/Camera.h"
#include "engine/Game.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "scenes/DiagnosticsScene.h"

namespace {

// ---- The scene ----

constexpr Int2 kScreen{1080, 2160};
constexpr int kSprites = 1000;
constexpr int kLabels = 20;
// Enough frames for every glyph to be cached and every buffer to reach its steady size.
constexpr int kWarmUpFrames = 120;

void BuildBenchScene(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  Camera& c = cam.AddComponent<Camera>();
  c.orthographicSize = 18.0f;

  // The sprites fill the screen in a 25 x 40 grid, each tinted and turning at its own rate.
  const std::array sprites = {art::kStar,  art::kSparkle,   art::kCircle,      art::kRing,
                              art::kArrow, art::kPieceCell, art::kCellPainted, art::kMosaicTile};
  constexpr int kColumns = 25;
  constexpr int kRows = kSprites / kColumns;
  for (int i = 0; i < kSprites; ++i) {
    GameObject& o = scene.CreateObject("Sprite");
    o.transform.localPosition = Float3(-8.6f + 17.2f * (i % kColumns) / (kColumns - 1),
                                       17.4f - 34.8f * (i / kColumns) / (kRows - 1), 0.0f);
    o.transform.localEulerAngles.z = static_cast<float>((i * 37) % 360);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = Resources::FindSprite(sprites[i % sprites.size()]);
    r.color = Rgba(HsvToRgb(Float3(std::fmod(i * 0.618034f, 1.0f), 0.6f, 1.0f)), 0.9f);
    r.size = Float2(0.6f);
    o.AddComponent<diagnostics::Spin>().degreesPerSecond = 30.0f + (i % 17) * 9.0f;
  }

  GameObject& canvas = scene.CreateObject("Canvas");
  UI::RectTransform::Of(canvas);
  canvas.AddComponent<UI::Canvas>();
  canvas.AddComponent<UI::CanvasScaler>();
  for (int i = 0; i < kLabels; ++i) {
    GameObject& o = scene.CreateObject("Label", &canvas);
    UI::RectTransform& rt = UI::RectTransform::Of(o);
    rt.anchorMin = rt.anchorMax = Float2(0.5f, 1.0f);
    rt.anchoredPosition = Float2(0, -60.0f - i * 100.0f);
    rt.sizeDelta = Float2(1000, 90);
    UI::Text& t = o.AddComponent<UI::Text>();
    t.text = "<color=#FFC857FF>第 " + std::to_string(i + 1) + " 行</color> 保存成功 Line " +
             std::to_string(i + 1) + " 密匙已复制到剪贴板";
    t.fontSize = 44;
    t.color = Rgba(1.0f);
    t.alignment = UI::TextAnchor::MiddleCenter;
  }
}

// One game on one headless backend for the whole run, shared by both benchmarks so the bare loop
// draws exactly what the engine drew.
struct BenchWorld {
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<Game> game;
  double engineNanos = 0.0;  // mean EngineFrame time, for the ratio

  static BenchWorld& Get() {
    static BenchWorld w = Make();
    return w;
  }

 private:
  static BenchWorld Make() {
    bench::CountSdlAllocations();
    Log::SetEcho(false);
    BenchWorld w;
    const std::string data =
        (std::filesystem::temp_directory_path() / "tessera-bench-data").string() + "/";
    std::filesystem::create_directories(data);
    SdlBackendOptions o;
    o.headless = true;
    o.windowSize = kScreen;
    o.dataFolderOverride = data;
    w.backend = std::make_unique<SdlBackend>(o);
    LoadContent();
    SceneManager::Get().Register("EngineBench", BuildBenchScene);
    w.game = std::make_unique<Game>(*w.backend);
    w.game->SetFixedStep(1.0 / 60.0);
    SceneManager::Get().LoadScene("EngineBench");
    for (int i = 0; i < kWarmUpFrames; ++i)
      w.game->Frame();
    return w;
  }
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

void EngineFrame(benchmark::State& state) {
  BenchWorld& w = BenchWorld::Get();
  if (!w.backend->Ready()) {
    state.SkipWithError("the software renderer could not start");
    return;
  }
  const bench::AllocationScope allocations;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    w.game->Frame();
  const double elapsed = Seconds(std::chrono::steady_clock::now() - start);
  const double n = static_cast<double>(state.iterations());
  w.engineNanos = elapsed * 1e9 / n;
  state.counters["allocs/frame"] = allocations.PerFrame(n);
  state.counters["sdlAllocs/frame"] = allocations.SdlPerFrame(n);
  state.counters["quads"] = static_cast<double>(w.game->lastFrame().vertices.size() / 4);
  state.counters["batches"] = static_cast<double>(w.game->lastFrame().batches.size());
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMillisecond);

// The floor: the engine's last frame, copied once, drawn the way the backend draws it, with no
// updates, layout or list building in between.
void BareGeometry(benchmark::State& state) {
  BenchWorld& w = BenchWorld::Get();
  const RenderList list = w.game->lastFrame();
  Image engineFrame;
  if (!w.backend->ReadFrame(engineFrame)) {
    state.SkipWithError("the engine drew no frame");
    return;
  }

  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kScreen.x, kScreen.y, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  const Image& atlas = Resources::Atlas().image();
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   atlas.width, atlas.height)
               : nullptr;
  if (!texture) {
    state.SkipWithError(SDL_GetError());
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_UpdateTexture(texture, nullptr, atlas.rgba.data(), atlas.width * 4);

  auto draw = [&] {
    SDL_SetRenderDrawColor(renderer, ColorByte(list.clearColor.r), ColorByte(list.clearColor.g),
                           ColorByte(list.clearColor.b), ColorByte(list.clearColor.a));
    SDL_RenderClear(renderer);
    for (const DrawBatch& b : list.batches) {
      SDL_SetTextureBlendMode(texture, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                       : b.blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                                      : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer, texture,
                         reinterpret_cast<const SDL_Vertex*>(list.vertices.data() + b.vertexStart),
                         b.vertexCount, list.indices.data() + b.indexStart, b.indexCount);
      SDL_SetTextureColorMod(texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderPresent(renderer);
  };

  // The same quads on the same kind of renderer must give the same picture, or the comparison
  // would be between two different workloads.
  draw();
  Image bare(kScreen.x, kScreen.y);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bare.rgba.data(), kScreen.x * 4);
  state.counters["sameFrame"] = bare.rgba == engineFrame.rgba ? 1.0 : 0.0;

  const bench::AllocationScope allocations;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state)
    draw();
  const double elapsed = Seconds(std::chrono::steady_clock::now() - start);
  const double bareNanos = elapsed * 1e9 / static_cast<double>(state.iterations());
  state.counters["quads"] = static_cast<double>(list.vertices.size() / 4);
  state.counters["sdlAllocs/frame"] =
      allocations.SdlPerFrame(static_cast<double>(state.iterations()));
  if (w.engineNanos > 0.0) state.counters["engine/bare"] = w.engineNanos / bareNanos;

  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BareGeometry)->Unit(benchmark::kMillisecond);

}  // namespace
