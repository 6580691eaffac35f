// The pointer (a finger read as a mouse) and the few keys the game listens to, as they stand in
// the current frame. The backend (or a test) fills InputState; game code reads Input, and the
// world's tools read the pointer through WorldPointer (engine/WorldPointer.h).
//
// The platform reports what the pointer did in the order it happened, and each frame takes
// those events up to and including one press or release. So a press and its release that
// arrive together (a quick tap, or a frame that took long) show as "went down" in one frame
// and "went up" in the next, and every reader sees both, at the positions they happened.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

// One thing the pointer did, as the platform reports it.
struct PointerEvent {
  enum class Kind : uint8_t { Move, Down, Up };
  Kind kind = Kind::Move;
  Float2 position{0.0f};  // screen pixels, origin at the bottom-left corner, y up
};

enum class KeyCode : int { Escape = 0, Home, Backspace, Return, Delete, Left, Right, Count };

struct InputState {
  // Pointer in screen pixels, origin at the bottom-left corner, y up.
  Float2 pointerPosition{0.0f};
  bool pointerHeld = false;
  bool pointerDown = false;  // went down in this frame
  bool pointerUp = false;    // went up in this frame
  bool keyDown[static_cast<int>(KeyCode::Count)] = {};
  std::string text;         // UTF-8 committed by the keyboard or IME in this frame
  std::string composition;  // IME text being composed, not yet committed

  // The platform's side: what the pointer did, in order.
  void QueuePointer(PointerEvent e);
  void QueuePointerMove(Float2 screen) { QueuePointer({PointerEvent::Kind::Move, screen}); }
  void QueuePointerDown(Float2 screen) { QueuePointer({PointerEvent::Kind::Down, screen}); }
  void QueuePointerUp(Float2 screen) { QueuePointer({PointerEvent::Kind::Up, screen}); }
  // Events that later frames will take.
  bool pointerEventsPending() const { return pendingHead_ < pending_.size(); }

  // Clears what lasts one frame only; the held state and position stay.
  void BeginFrame() {
    pointerDown = pointerUp = false;
    for (bool& k : keyDown)
      k = false;
    text.clear();
  }
  // The frame loop's side, after the platform's poll: takes the queued events up to and
  // including the first press or release. A release with no press before it (the press began
  // outside the window) is dropped, and a press while one is held first releases that one.
  void TakePointerEvents();

 private:
  std::vector<PointerEvent> pending_;
  size_t pendingHead_ = 0;
};

class Input {
 public:
  static InputState& State();
  static bool GetMouseButtonDown(int button) { return button == 0 && State().pointerDown; }
  static bool GetMouseButton(int button) { return button == 0 && State().pointerHeld; }
  static bool GetMouseButtonUp(int button) { return button == 0 && State().pointerUp; }
  static Float3 mousePosition() { return Float3(State().pointerPosition, 0.0f); }
  static bool GetKeyDown(KeyCode key) { return State().keyDown[static_cast<int>(key)]; }
  static const std::string& inputString() { return State().text; }
};
