// What the colour-class puzzle's frame costs on the null backend: 256 cells with their sign
// icons and 128 incomplete pieces wobbling in depth (every piece, cell and icon a projected
// quad), and the same number of quads as plain still sprites through the engine's own frame. The
// second reports how many times the first it is; both count the heap allocations of a steady
// frame, which should be none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/SceneRig.h"
#include "content/Content.h"
#include "content/PieceCatalogue.h"
#include "core/DataManager.h"
#include "engine/Camera.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "jigsaw/BoardRecord.h"
#include "jigsaw/ColourPuzzle.h"
#include "keys/KeyManager.h"

namespace {

using bench::SceneRig;

constexpr int kWarmUpFrames = 240;
// What the puzzle's frame measured, for the comparison.
double jigsawNanosPerFrame = 0.0;
int jigsawQuads = 0;

// A board in play: every cell lit and holding values (so both icons show), and 128 single-cell
// pieces on one colour of a checkerboard, all still incomplete.
double NanosPerFrame(std::chrono::steady_clock::time_point start, const benchmark::State& state) {
  const double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
  return state.iterations() > 0 ? ns / static_cast<double>(state.iterations()) : 0.0;
}

std::string BusyBoard() {
  int single = 0;
  const auto& shapes = PieceCatalogue::BuiltIn().shapes;
  for (size_t k = 0; k < shapes.size(); ++k)
    if (shapes[k].points.size() == 1) single = static_cast<int>(k);
  colour::BoardRecord r;
  r.active.assign(256, true);
  r.lightness.assign(256, 3);
  r.saturation.assign(256, -2);
  for (int x = 0; x < 16; ++x)
    for (int y = x % 2; y < 16; y += 2) {
      r.anchors.emplace_back(x, y);
      r.shapes.push_back(single);
      r.classes.push_back(0);
    }
  return colour::WriteBoard(r);
}

void OpenBusyPuzzle(SceneRig& rig) {
  rig.WriteLibrary(1, 1);
  rig.Load("Start");
  LibraryRecord& data = *DataManager::Instance->data;
  data.entries[0].colourClass.state = BusyBoard();
  // A picture in all six colours of a palette.
  Grid2<int> map;
  for (int i = 0; i < 256; ++i)
    map.cells[i] = (i / 7) % 6;
  data.entries[0].key = KeyManager::Encode(3, "晚霞", map, 0, KeySeeds{5, 7}).key;
  DataManager::Instance->dataIndex = 0;
  rig.Load("Jigsaw");
  rig.Frames(kWarmUpFrames);
}

void JigsawFrame(benchmark::State& state) {
  SceneRig rig;
  OpenBusyPuzzle(rig);
  const auto start = std::chrono::steady_clock::now();
  bench::MeasureFrames(state, rig);
  jigsawNanosPerFrame = NanosPerFrame(start, state);
  jigsawQuads = static_cast<int>(rig.game().lastFrame().vertices.size() / 4);
  state.counters["pieces"] = static_cast<double>(
      SceneManager::Get().Find("ColourPuzzle")->GetComponent<ColourPuzzle>()->game().pieces.size());
  state.counters["quads"] = jigsawQuads;
}

// The same number of quads as plain sprites, still, through the engine's frame.
void BuildPlainScene(Scene& scene) {
  GameObject& cam = scene.CreateObject("Main Camera");
  cam.AddComponent<Camera>().orthographicSize = 18.0f;
  const Sprite* sprite = &Resources::GetSprite(art::kCellPainted);
  const int n = jigsawQuads > 0 ? jigsawQuads : 1200;
  for (int i = 0; i < n; ++i) {
    GameObject& o = scene.CreateObject("Sprite");
    o.transform.localPosition = Float3(-8.5f + (i % 32) * 0.55f, -17.0f + (i / 32) * 0.9f, 0.0f);
    SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
    r.sprite = sprite;
    r.size = Float2(0.5f);
  }
}

void JigsawEngineFrame(benchmark::State& state) {
  SceneRig rig;
  SceneManager::Get().Register("PlainQuads", BuildPlainScene);
  rig.Load("PlainQuads");
  rig.Frames(kWarmUpFrames);
  const auto start = std::chrono::steady_clock::now();
  bench::MeasureFrames(state, rig);
  const double engine = NanosPerFrame(start, state);
  state.counters["quads"] = static_cast<double>(rig.game().lastFrame().vertices.size() / 4);
  // How many engine frames of the same quads one puzzle frame costs (run JigsawFrame first).
  if (jigsawNanosPerFrame > 0.0 && engine > 0.0)
    state.counters["jigsaw/engine"] = jigsawNanosPerFrame / engine;
}

// The busy puzzle with world matrices built afresh every frame and kept, frame for frame.
void JigsawFrameMatrices(benchmark::State& state) {
  SceneRig rig;
  OpenBusyPuzzle(rig);
  bench::CompareKeptMatrices(state, rig);
}

}  // namespace

BENCHMARK(JigsawFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(JigsawEngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(JigsawFrameMatrices)->Unit(benchmark::kMicrosecond);
