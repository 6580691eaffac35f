// The game on the null backend, for the tests' harness and the benchmarks' rig alike: real scenes
// in a fresh temporary data folder, a seeded random source, a fixed step of 1/60 s, and a finger
// that presses, moves and lifts in screen pixels (origin bottom-left), one frame a call. It knows
// nothing of the test framework: what goes wrong (no main camera, a widget that is not there)
// goes to Fail, which a test turns into a failed check and a benchmark into a stop.
#pragma once

#include <memory>
#include <string>

#include "app/InjectingBackend.h"
#include "engine/Game.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "platform/null/NullBackend.h"

class HeadlessGame {
 public:
  // A caller that needs to watch what the backend draws or renders passes a maker of its own
  // null backend.
  using BackendMaker = std::unique_ptr<NullBackend> (*)(const std::string& dataFolder, Int2 screen);
  explicit HeadlessGame(uint32_t seed = 1234, Int2 screen = Int2(1080, 2160),
                        BackendMaker makeBackend = nullptr);
  virtual ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  NullBackend& backend() { return *backend_; }
  InjectingBackend& input() { return *injector_; }
  Game& game() { return *game_; }
  const std::string& dataDir() const { return dataDir_; }

  // One frame, or as many frames as make up `seconds` on the fixed step.
  void Frame();
  void Frames(int n);
  void Step(float seconds);

  // Loads a registered scene at once, without the transition, and runs the frame in which its
  // components start.
  void Load(const std::string& scene);

  // The finger at a screen point: each call is one frame.
  void PointerDown(Float2 screen);
  void PointerMove(Float2 screen);  // held at the new point
  void PointerUp();                 // up at the last position
  // A world point through the main camera; without one it fails and gives the point back.
  Float2 WorldToScreen(Float2 world) const;
  // The active object of that name in the active or the persistent scene, or null.
  GameObject* Find(const std::string& nameOrPath);
  // Where a finger lands on a widget: the centre of its screen rectangle. False (after Fail)
  // for an inactive widget or an object that is no widget.
  bool WidgetCentre(GameObject& widget, Float2& out) const;
  // The same for a named widget; the origin (after Fail) when there is none.
  Float2 CentreOf(const std::string& objectName);

 protected:
  // Says what went wrong. By default it prints the reason and stops the process: a benchmark
  // must never go on measuring a screen it did not reach.
  virtual void Fail(const std::string& what) const;

 private:
  std::string dataDir_;
  std::unique_ptr<NullBackend> backend_;
  std::unique_ptr<InjectingBackend> injector_;
  std::unique_ptr<Game> game_;
};
