// The frame loop. One call of Frame() runs one frame, so a browser can drive the loop too.
//
// Frame order:
//   1. backend events -> Input (pointer down / held / up this frame, position; Escape and Home;
//      text input);
//   2. Start() of components created or enabled since the last frame;
//   3. UI events: the press actions of buttons run here, before any Update(); then the world's
//      share of the pointer (engine/WorldPointer.h);
//   4. Update() of every active component, by each class's place in engine/UpdateOrder.h, then
//      creation order (a component created during this pass waits for the next frame; one that
//      has not started yet starts first);
//   5. timed sequences waiting on game time, real time, the next frame or a predicate;
//   6. LateUpdate();
//   7. drawing;
//   8. sequences waiting for the end of the frame;
//   9. deferred destroys, then scene loading and activation; a glyph region that filled up
//      during the frame is emptied (engine/GlyphCache.h).
// After the frame the loop may rest (RestSeconds): once the player has been away long enough
// for the ambient motion to settle (engine/Idle.h), a frame the same as the one on screen, with
// no sound playing, means nothing changes until an event arrives or a timed sequence is due.
// Step 3 before 4 means a button's press action has changed the world before any Update of the
// same frame looks at it (an edit history that compares at the release sees the button's edit).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Backend.h"
#include "engine/Idle.h"
#include "engine/RenderList.h"

class Component;
struct EngineContext;

class Game {
 public:
  explicit Game(Backend& backend);
  ~Game();

  static Game* Current() { return current_; }
  // The one world the engine runs: clock, screen, pointer, scenes, sequences, drawing lists,
  // glyphs, voices, storage faults (engine/EngineContext.h). It is there before any Game is
  // made, for the tools and the tests that use parts of the engine on their own.
  static EngineContext& World();
  Backend& backend() { return backend_; }
  const RenderList& lastFrame() const { return renderList_; }
  // Frames not drawn again because they were the same as the one on screen.
  int64_t keptFrames() const { return keptFrames_; }
  // Frames whose picture was the one on screen under another glow, shown again by the backend.
  int64_t reshownFrames() const { return reshownFrames_; }
  // How long the loop may wait for an event before it runs the next frame: 0 while anything
  // moves or sounds, otherwise until the first timed sequence is due, at most kLongestRest.
  double RestSeconds() const { return rest_; }
  // Even at rest the loop looks again twice a second, for a component that keeps its own time
  // in Update (a puzzle's clock) without showing every step of it.
  static constexpr double kLongestRest = 0.5;
  const IdleClock& idle() const { return idle_; }
  IdleClock& idle() { return idle_; }

  // A fixed step (tests and replays) or the real clock (step <= 0).
  void SetFixedStep(double step) { fixedStep_ = step; }
  double fixedStep() const { return fixedStep_; }
  // The real clock, in seconds from any fixed start; a test puts a clock of its own here.
  void SetClock(std::function<double()> secondsNow) { clock_ = std::move(secondsNow); }
  // The longest frame the game time advances by: a longer stall (the app was in the background)
  // must not make sequences jump far ahead.
  static constexpr double kLongestFrame = 0.1;
  // Whether frames are turned into draw calls (a replay without screenshots skips drawing).
  bool drawEnabled = true;

  // Runs one frame; false when the player closed the game.
  bool Frame();
  // Draws the world as it stands, without running a frame (a headless run that skips drawing
  // takes its screenshots this way).
  void DrawNow();
  // Replaces the world with a fresh one (tests start afresh, the game restarts); the running
  // game's backend stays attached.
  static void ResetWorld();

 private:
  double NextDelta();
  // Hands the backend's services and screen size to the world.
  void Attach();
  Backend& backend_;
  RenderList renderList_;
  RenderList presented_;  // what the backend drew last
  bool hasPresented_ = false;
  int64_t keptFrames_ = 0;
  int64_t reshownFrames_ = 0;
  bool lastFrameKept_ = false;
  double rest_ = 0.0;
  IdleClock idle_;
  std::vector<Component*> updateList_;
  double fixedStep_ = 1.0 / 60.0;
  std::function<double()> clock_;
  double lastClock_ = -1.0;
  static Game* current_;
};
