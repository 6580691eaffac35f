// A game's scenes on the headless null backend for the benchmarks: no pixels, only the engine's
// own work (updates, layout, collecting the frame). It writes the saved library a scene opens
// on, moves a finger over the screen, and counts what a frame costs. Puzzle benches use it too:
// write a library, set the selected entry, load the puzzle scene.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "engine/Math.h"
#include "tests/support/HeadlessGame.h"

namespace bench {

// The tests' headless game and finger (seed 1234, fixed step), plus the saved library. What it
// cannot do (a widget or camera that is not there) stops the run with the reason.
class SceneRig : public HeadlessGame {
 public:
  explicit SceneRig(Int2 screen = Int2(1080, 2160)) : HeadlessGame(1234, screen) {}

  // The saved library: `entries` puzzles and `drawings` saved drawings, each with its own name
  // and one of a few dozen pictures; every third puzzle is complete.
  void WriteLibrary(int entries, int drawings);
};

// Runs one frame per iteration, `before` first (it may move the finger, which is a frame of its
// own: then it returns true and no further frame is run), and reports the heap allocations per
// frame as the counter "allocs/frame".
void MeasureFrames(benchmark::State& state, SceneRig& rig,
                   const std::function<bool(int frame)>& before = {});

// Runs frames in turns, 16 building every world matrix afresh from the angles up the parent
// chain and 16 with the kept matrices, and reports a frame's mean cost each way ("rebuilt us",
// "kept us") and "rebuilt/kept", their ratio: both ways measured side by side under the same
// load.
void CompareKeptMatrices(benchmark::State& state, SceneRig& rig);

// A finger held down at `from` and moved up and down by `reach` pixels every `period` frames,
// as a player scrolls a list back and forth or paints to and fro.
struct Wave {
  Float2 from;
  Float2 reach;
  int period = 120;
  Float2 At(int frame) const;
};

}  // namespace bench
