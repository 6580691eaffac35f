// What the game's own screens cost per frame without pixels: updates, layout and collecting the
// frame on the null backend, for the library and the drawing bank with few and very many
// entries, and the editor while the player paints. Each also counts the heap allocations of a
// steady frame, which should be none.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/SceneRig.h"
#include "core/DataManager.h"
#include "draw/EditorCanvas.h"
#include "engine/GameObject.h"

namespace {

using bench::SceneRig;
using bench::Wave;

// Enough frames for every glyph, buffer and pool to reach its steady size.
constexpr int kWarmUpFrames = 240;

// A screen opened from the menu, as a player reaches it: the saved data is already loaded.
void Open(SceneRig& rig, const char* scene, int entries, int drawings) {
  rig.WriteLibrary(entries, drawings);
  rig.Load("Start");
  rig.Load(scene);
}

// A steady frame: after the warm-up, one frame an iteration.
void MeasureSteady(benchmark::State& state, SceneRig& rig) {
  rig.Frames(kWarmUpFrames);
  bench::MeasureFrames(state, rig);
}

// A finger held down and sweeping `wave`: after the warm-up, one move of the finger (a frame) an
// iteration.
void MeasureSweep(benchmark::State& state, SceneRig& rig, const Wave& wave) {
  rig.PointerDown(wave.At(0));
  int f = 1;
  for (; f < kWarmUpFrames; ++f)
    rig.PointerMove(wave.At(f));
  bench::MeasureFrames(state, rig, [&](int) {
    rig.PointerMove(wave.At(f++));
    return true;
  });
}

// A screen with a list of N lines, N the bench's argument: the library's puzzles or the bank's
// drawings (the other list holds one).
struct ListScreen {
  const char* scene;
  const char* list;
  bool library;
  int Entries(int n) const { return library ? n : 1; }
  int Drawings(int n) const { return library ? 1 : n; }
};

void Idle(benchmark::State& state, const ListScreen& screen) {
  const int n = static_cast<int>(state.range(0));
  SceneRig rig;
  Open(rig, screen.scene, screen.Entries(n), screen.Drawings(n));
  MeasureSteady(state, rig);
}

// The finger's sweep over the list: from its middle, four and a half lines up and down.
void Drag(benchmark::State& state, const ListScreen& screen) {
  const int n = static_cast<int>(state.range(0));
  SceneRig rig;
  Open(rig, screen.scene, screen.Entries(n), screen.Drawings(n));
  MeasureSweep(state, rig, Wave{rig.CentreOf(screen.list), Float2(0.0f, 1000.0f), 120});
}

// From the menu into the screen: building it and its first two frames.
void Opening(benchmark::State& state, const ListScreen& screen) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto rig = std::make_unique<SceneRig>();
      rig->WriteLibrary(screen.Entries(n), screen.Drawings(n));
      rig->Load("Start");
      state.ResumeTiming();
      rig->Load(screen.scene);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

constexpr ListScreen kLibrary{"Library", "JigsawList", true};
constexpr ListScreen kBank{"DrawBank", "DrawList", false};

// One bench a row, each at 10, 1000 and 10000 lines.
struct ListBench {
  const char* name;
  void (*body)(benchmark::State&, const ListScreen&);
  const ListScreen& screen;
};
const ListBench kListBenches[] = {
    {"LibraryIdle", Idle, kLibrary},    {"LibraryDrag", Drag, kLibrary},
    {"LibraryOpen", Opening, kLibrary}, {"BankIdle", Idle, kBank},
    {"BankDrag", Drag, kBank},          {"BankOpen", Opening, kBank},
};

[[maybe_unused]] const bool kListBenchesRegistered = [] {
  for (const ListBench& row : kListBenches) {
    auto* b = benchmark::RegisterBenchmark(
        row.name, [&row](benchmark::State& state) { row.body(state, row.screen); });
    b->Arg(10)->Arg(1000)->Arg(10000);
    // Opening a screen takes milliseconds and a fresh game each time: a few runs are enough.
    if (row.body == Opening)
      b->Unit(benchmark::kMillisecond)->Iterations(5);
    else
      b->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

void MenuIdle(benchmark::State& state) {
  SceneRig rig;
  Open(rig, "Start", 10, 10);
  MeasureSteady(state, rig);
}
BENCHMARK(MenuIdle)->Unit(benchmark::kMicrosecond);

// The editor on a new picture, idle and while one long stroke sweeps across the board: cell
// (x, y) stands at world (x, y), so the finger runs over the middle rows to and fro.
void OpenEditor(SceneRig& rig) {
  Open(rig, "DrawBank", 0, 3);
  DataManager::Instance->dataIndex = -1;
  rig.Load("Draw");
}

void EditorIdle(benchmark::State& state) {
  SceneRig rig;
  OpenEditor(rig);
  MeasureSteady(state, rig);
}
BENCHMARK(EditorIdle)->Unit(benchmark::kMicrosecond);

// The idle editor with world matrices built afresh every frame and kept, frame for frame.
void EditorIdleMatrices(benchmark::State& state) {
  SceneRig rig;
  OpenEditor(rig);
  rig.Frames(kWarmUpFrames);
  bench::CompareKeptMatrices(state, rig);
}
BENCHMARK(EditorIdleMatrices)->Unit(benchmark::kMicrosecond);

void EditorPaint(benchmark::State& state) {
  SceneRig rig;
  OpenEditor(rig);
  rig.Frames(60);
  const Float2 from = rig.WorldToScreen(Float2(7.5f, 7.5f));
  MeasureSweep(
      state, rig,
      Wave{from, rig.WorldToScreen(Float2(14.0f, 11.0f)) - rig.WorldToScreen(Float2(1.0f, 4.0f)),
           90});
  // Shows that the stroke really paints: the cells it has coloured.
  int painted = 0;
  if (GameObject* board = rig.Find("Board"))
    if (auto* cells = board->GetComponent<EditorCanvas>())
      for (int c : cells->indexList.cells)
        painted += c != -1;
  state.counters["painted"] = painted;
}
BENCHMARK(EditorPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
