// The headless harness: a real engine and real scenes on the null backend (HeadlessGame), with a
// temporary data folder, an in-memory clipboard, a seeded random source and a fixed step. It
// drives the game the way a finger does and reads components, save files and log lines back;
// whatever it cannot do fails the running test.
#pragma once

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "tests/support/HeadlessGame.h"

class Harness : public HeadlessGame {
 public:
  explicit Harness(uint32_t seed = 1234, Int2 screen = Int2(1080, 2160),
                   BackendMaker makeBackend = nullptr)
      : HeadlessGame(seed, screen, makeBackend) {}

  // Pointer at a screen point (pixels, origin bottom-left): down in one frame, up in the next.
  void TapScreen(Float2 screen);
  // The same through the main camera, in world units.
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
  // The active object of that name in the active or the persistent scene; fails the test if none.
  GameObject& Get(const std::string& nameOrPath);

  std::string ReadDataFile(const std::string& fileName) const;
  bool DataFileExists(const std::string& fileName) const;
  void WriteDataFile(const std::string& fileName, const std::string& text) const;
  // How many log lines equal `text` exactly.
  static int LogCount(const std::string& text);

 protected:
  void Fail(const std::string& what) const override;
};
