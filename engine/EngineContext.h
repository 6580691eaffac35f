// Everything the engine keeps for one run of the world: the clock, the screen's size, the
// pointer, the scenes and their sequences, the drawing lists, the packed glyphs, the voices, the
// storage faults a test has set and the save files' last known texts. Game holds the one context
// (Game::World()), so a restart or a test's set-up starts afresh with one assignment:
//
//   Game::World() = EngineContext{};
//
// The old world is torn down first, its scenes before everything they use, and then the fresh
// context takes its place at the same address, so the engine's static names (`Time::deltaTime`,
// `Screen::width`, `Storage::faults`) keep pointing into it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/AudioMixer.h"
#include "engine/EventSystem.h"
#include "engine/GlyphCache.h"
#include "engine/Input.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/WorldPointer.h"

class Camera;
namespace UI {
class Canvas;
}

// What the game's records remember about their files between a read and the next write.
struct SaveFileMemory {
  std::map<std::string, std::string> texts;  // each file's text as last read or written
  std::vector<std::string> keptAside;        // damaged files set aside, not yet told
  std::set<std::string> unreadable;          // there at start but not readable: never written
  std::vector<std::string> unreadableNotTold;
  std::string refusal;  // why the last save was refused before writing, and in which frame
  int64_t refusalFrame = -1;
  std::map<std::string, std::string> partlyRead;  // set-aside file → what was read back from it
};

struct EngineContext {
  EngineContext() = default;
  EngineContext(EngineContext&&) = default;
  // The interface forgets its press and selection while the widgets still exist, so tearing the
  // scenes down sends no widget an event.
  ~EngineContext();
  // Tears this world down and takes `fresh` in its place.
  EngineContext& operator=(EngineContext&& fresh);
  EngineContext(const EngineContext&) = delete;
  EngineContext& operator=(const EngineContext&) = delete;

  TimeState time;
  ScreenState screen;
  InputState input;
  Storage::Faults storageFaults;
  SaveFileMemory saveFiles;
  AudioVoices audio;
  GlyphCache glyphs;
  Renderer renderer;
  std::vector<Camera*> cameras;
  std::vector<UI::Canvas*> canvases;
  RoutineScheduler routines;
  WorldPointerState worldPointer;
  EventSystemState eventSystem;
  // Last, so it goes first: the objects' last calls (a sound that stops, a drawable that leaves
  // the lists, a sequence that ends) still find everything above.
  SceneManager scenes;
};
