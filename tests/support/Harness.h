// The headless harness: a real engine and real scenes on the null backend, with a temporary data
// folder, an in-memory clipboard, a seeded random source and a fixed step. It drives the game
// the way a finger does and reads components, save files and log lines back.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/InjectingBackend.h"
#include "engine/Game.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "platform/null/NullBackend.h"

class Harness {
 public:
  // A test that needs to watch what the backend draws or renders passes a maker of its own
  // null backend.
  using BackendMaker = std::unique_ptr<NullBackend> (*)(const std::string& dataFolder, Int2 screen);
  explicit Harness(uint32_t seed = 1234, Int2 screen = Int2(1080, 2160),
                   BackendMaker makeBackend = nullptr);
  ~Harness();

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

  // Pointer at a screen point (pixels, origin bottom-left): down in one frame, up in the next.
  void PointerDown(Float2 screen);
  void PointerMove(Float2 screen);  // one frame held at the new point
  void PointerUp();                 // up at the last position, one frame
  void TapScreen(Float2 screen);
  // The same through the main camera, in world units.
  Float2 WorldToScreen(Float2 world) const;
  void TapWorld(float x, float y);
  // Down at the first point, one point per frame, up at the last.
  void Drag(const std::vector<Float2>& worldPoints);
  void HoldWorld(float x, float y, float seconds);
  // Pointer events that reach the game together, between two frames (a quick tap, or a frame
  // that took long), then the frames they take to be seen.
  void PointerEventsTogether(const std::vector<PointerEvent>& events);
  // Down and up at one point, arriving together.
  void TapScreenTogether(Float2 screen);
  void TapWorldTogether(float x, float y);
  void TapTogether(const std::string& objectName);
  void Key(KeyCode key);
  // Typed text arrives in the next frame, as from a keyboard.
  void Type(const std::string& text);

  // Press of a named widget: down and up at the centre of its screen rectangle.
  void Tap(const std::string& objectName);
  void Tap(GameObject& widget);
  // Where a finger lands on a named widget: the centre of its screen rectangle.
  Float2 CentreOf(const std::string& objectName);
  // The active object of that name in the active or the persistent scene; fails the test if none.
  GameObject& Get(const std::string& nameOrPath);

  std::string ReadDataFile(const std::string& fileName) const;
  bool DataFileExists(const std::string& fileName) const;
  void WriteDataFile(const std::string& fileName, const std::string& text) const;
  // How many log lines equal `text` exactly.
  static int LogCount(const std::string& text);

 private:
  std::string dataDir_;
  std::unique_ptr<NullBackend> backend_;
  std::unique_ptr<InjectingBackend> injector_;
  std::unique_ptr<Game> game_;
};
