// What the game's own screens cost per frame without pixels: updates, layout and collecting the
// frame on the null backend, for the library and the drawing bank with few and very many
// entries, and the editor while the player paints. Each also counts the heap allocations of a
// steady frame, which should be none.
#include <benchmark/benchmark.h>

#include "bench/SceneRig.h"
#include "core/DataManager.h"
#include "draw/BumfsManage.h"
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

// The finger's sweep over a list: from its middle, four and a half lines up and down.
Wave ListWave(SceneRig& rig, const char* list) {
  return Wave{rig.CentreOf(list), Float2(0.0f, 1000.0f), 120};
}

void Idle(benchmark::State& state, const char* scene, bool library) {
  const int n = static_cast<int>(state.range(0));
  SceneRig rig;
  Open(rig, scene, library ? n : 1, library ? 1 : n);
  rig.Frames(kWarmUpFrames);
  bench::MeasureFrames(state, rig);
}

void Drag(benchmark::State& state, const char* scene, const char* list, bool library) {
  const int n = static_cast<int>(state.range(0));
  SceneRig rig;
  Open(rig, scene, library ? n : 1, library ? 1 : n);
  const Wave wave = ListWave(rig, list);
  rig.PointerDown(wave.At(0));
  int f = 1;
  for (; f < kWarmUpFrames; ++f)
    rig.PointerMove(wave.At(f));
  bench::MeasureFrames(state, rig, [&](int) {
    rig.PointerMove(wave.At(f++));
    return true;
  });
}

// From the menu into the screen: building it and its first two frames.
void Opening(benchmark::State& state, const char* scene, bool library) {
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      auto rig = std::make_unique<SceneRig>();
      rig->WriteLibrary(library ? n : 1, library ? 1 : n);
      rig->Load("Start");
      state.ResumeTiming();
      rig->Load(scene);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
}

void LibraryIdle(benchmark::State& state) {
  Idle(state, "Library", true);
}
void LibraryDrag(benchmark::State& state) {
  Drag(state, "Library", "JigsawList", true);
}
void LibraryOpen(benchmark::State& state) {
  Opening(state, "Library", true);
}
void BankIdle(benchmark::State& state) {
  Idle(state, "DrawBank", false);
}
void BankDrag(benchmark::State& state) {
  Drag(state, "DrawBank", "DrawList", false);
}
void BankOpen(benchmark::State& state) {
  Opening(state, "DrawBank", false);
}

BENCHMARK(LibraryIdle)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibraryDrag)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(LibraryOpen)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BankIdle)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BankDrag)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BankOpen)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(5);

void MenuIdle(benchmark::State& state) {
  SceneRig rig;
  Open(rig, "Start", 10, 10);
  rig.Frames(kWarmUpFrames);
  bench::MeasureFrames(state, rig);
}
BENCHMARK(MenuIdle)->Unit(benchmark::kMicrosecond);

// The editor on a new picture, idle and while one long stroke sweeps across the board: cell
// (x, y) stands at world (x, y), so the finger runs over the middle rows to and fro.
void EditorIdle(benchmark::State& state) {
  SceneRig rig;
  Open(rig, "DrawBank", 0, 3);
  DataManager::Instance->dataIndex = -1;
  rig.Load("Draw");
  rig.Frames(kWarmUpFrames);
  bench::MeasureFrames(state, rig);
}
BENCHMARK(EditorIdle)->Unit(benchmark::kMicrosecond);

void EditorPaint(benchmark::State& state) {
  SceneRig rig;
  Open(rig, "DrawBank", 0, 3);
  DataManager::Instance->dataIndex = -1;
  rig.Load("Draw");
  rig.Frames(60);
  const Float2 from = rig.WorldToScreen(Float2(7.5f, 7.5f));
  const Wave wave{
      from, rig.WorldToScreen(Float2(14.0f, 11.0f)) - rig.WorldToScreen(Float2(1.0f, 4.0f)), 90};
  rig.PointerDown(wave.At(0));
  int f = 1;
  for (; f < kWarmUpFrames; ++f)
    rig.PointerMove(wave.At(f));
  bench::MeasureFrames(state, rig, [&](int) {
    rig.PointerMove(wave.At(f++));
    return true;
  });
  // Shows that the stroke really paints: the cells it has coloured.
  int painted = 0;
  if (GameObject* board = rig.Find("Board"))
    if (auto* cells = board->GetComponent<BumfsManage>())
      for (int c : cells->indexList.cells)
        painted += c != -1;
  state.counters["painted"] = painted;
}
BENCHMARK(EditorPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
