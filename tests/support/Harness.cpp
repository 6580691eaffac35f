/*
 * Plays test gestures, keys and typed text through the base class's one-frame calls, so the frames
 * have already run when a call returns. World points and widget names are first turned into screen
 * points, then pressed and lifted there. The file and log helpers run no frame.
 */
#include "tests/support/Harness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace fs = std::filesystem;

void Harness::Fail(const std::string& what) const {
  ADD_FAILURE() << what;
}

void Harness::Type(const std::string& text) {
  input().QueueText(text);
  Frame();
}

void Harness::TapScreen(Float2 screen) {
  PointerDown(screen);
  PointerUp();
}

void Harness::TapWorld(float x, float y) {
  TapScreen(WorldToScreen(Float2(x, y)));
}

// Three points take four frames: down, two moves, and a lift where the last move ended. Each point
// is converted just before its own frame, so a camera that moves meanwhile is followed.
void Harness::Drag(const std::vector<Float2>& worldPoints) {
  if (worldPoints.empty()) return;
  PointerDown(WorldToScreen(worldPoints.front()));
  for (size_t i = 1; i < worldPoints.size(); ++i)
    PointerMove(WorldToScreen(worldPoints[i]));
  PointerUp();
}

void Harness::HoldWorld(float x, float y, float seconds) {
  PointerDown(WorldToScreen(Float2(x, y)));
  // The press is itself the first held frame, hence the loop from 1: 0.5 s at 1/60 s gives n = 30,
  // so one press, 29 moves, and the lift in frame 31.
  const int n = static_cast<int>(seconds / game().fixedStep() + 0.5);
  for (int i = 1; i < n; ++i)
    PointerMove(WorldToScreen(Float2(x, y)));
  PointerUp();
}

void Harness::PointerEventsTogether(const std::vector<PointerEvent>& events) {
  input().QueuePointerEvents(events);
  Frame();
  // A frame shows at most one press or release; the rest follow in the next frames.
  while (Input::State().pointerEventsPending())
    Frame();
}

void Harness::TapScreenTogether(Float2 screen) {
  PointerEventsTogether({{PointerEvent::Kind::Down, screen}, {PointerEvent::Kind::Up, screen}});
}

void Harness::TapWorldTogether(float x, float y) {
  TapScreenTogether(WorldToScreen(Float2(x, y)));
}

void Harness::Key(KeyCode key) {
  input().QueueKey(key);
  Frame();
}

GameObject& Harness::Get(const std::string& nameOrPath) {
  GameObject* o = Find(nameOrPath);
  if (!o) {
    ADD_FAILURE() << "no active object named " << nameOrPath;
    // ADD_FAILURE lets the test run on, so the caller still needs a valid reference; a static
    // object outlives this call.
    static Scene dummy("missing");
    static GameObject& none = dummy.CreateObject("missing");
    return none;
  }
  return *o;
}

void Harness::Tap(const std::string& objectName) {
  Tap(Get(objectName));
}

void Harness::TapTogether(const std::string& objectName) {
  Float2 centre;
  if (WidgetCentre(Get(objectName), centre)) TapScreenTogether(centre);
}

void Harness::Tap(GameObject& widget) {
  Float2 centre;
  if (!WidgetCentre(widget, centre)) return;
  PointerDown(centre);
  PointerUp();
}

std::string Harness::ReadDataFile(const std::string& fileName) const {
  // A missing file reads as an empty string, just like an empty one; DataFileExists tells them
  // apart.
  std::ifstream f(dataDir() + "/" + fileName, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

bool Harness::DataFileExists(const std::string& fileName) const {
  return fs::exists(dataDir() + "/" + fileName);
}

void Harness::WriteDataFile(const std::string& fileName, const std::string& text) const {
  std::ofstream f(dataDir() + "/" + fileName, std::ios::binary | std::ios::trunc);
  f << text;
}

int Harness::LogCount(const std::string& text) {
  int n = 0;
  for (const auto& l : Log::Lines())
    if (l.text == text) ++n;
  return n;
}
