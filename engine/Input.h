// The pointer (a finger read as a mouse) and the few keys the game listens to, as they stand in
// the current frame. The backend (or a test) fills InputState; game code reads Input.
#pragma once

#include <string>

#include "engine/Math.h"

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

  // Clears what lasts one frame only; the held state and position stay.
  void BeginFrame() {
    pointerDown = pointerUp = false;
    for (bool& k : keyDown)
      k = false;
    text.clear();
  }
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
