// A game's scenes on the headless null backend for the benchmarks: no pixels, only the engine's
// own work (updates, layout, collecting the frame). It writes the saved library a scene opens
// on, moves a finger over the screen, and counts what a frame costs. Puzzle benches use it too:
// write a library, set the selected entry, load the puzzle scene.
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Game.h"
#include "engine/Math.h"

class NullBackend;
class InjectingBackend;
class GameObject;

namespace bench {

class SceneRig {
 public:
  explicit SceneRig(Int2 screen = Int2(1080, 2160));
  ~SceneRig();
  SceneRig(const SceneRig&) = delete;
  SceneRig& operator=(const SceneRig&) = delete;

  // The saved library: `entries` puzzles and `drawings` saved drawings, each with its own name
  // and one of a few dozen pictures; every third puzzle is complete.
  void WriteLibrary(int entries, int drawings);
  // Loads a scene at once and runs the frames in which it is built and started.
  void Load(const std::string& scene);
  void Frame();
  void Frames(int n);

  // The finger, in screen pixels (origin bottom-left): each call is one frame.
  void PointerDown(Float2 screen);
  void PointerMove(Float2 screen);
  void PointerUp();
  Float2 WorldToScreen(Float2 world) const;
  // The centre of a named widget on screen.
  Float2 CentreOf(const std::string& name);
  GameObject* Find(const std::string& name);

  Game& game() { return *game_; }

 private:
  std::string dataDir_;
  std::unique_ptr<NullBackend> backend_;
  std::unique_ptr<InjectingBackend> injector_;
  std::unique_ptr<Game> game_;
};

// Runs one frame per iteration, `before` first (it may move the finger, which is a frame of its
// own: then it returns true and no further frame is run), and reports the heap allocations per
// frame as the counter "allocs/frame".
void MeasureFrames(benchmark::State& state, SceneRig& rig,
                   const std::function<bool(int frame)>& before = {});

// A finger held down at `from` and moved up and down by `reach` pixels every `period` frames,
// as a player scrolls a list back and forth or paints to and fro.
struct Wave {
  Float2 from;
  Float2 reach;
  int period = 120;
  Float2 At(int frame) const;
};

}  // namespace bench
