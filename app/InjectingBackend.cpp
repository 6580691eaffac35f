#include "app/InjectingBackend.h"

void InjectingBackend::QueuePointer(Float2 screen, bool down, bool up) {
  hasPointer_ = true;
  pointer_ = screen;
  down_ = down;
  up_ = up;
}

bool InjectingBackend::PollEvents(InputState& input) {
  if (!inner_.PollEvents(input)) return false;
  if (hasPointer_) {
    input.pointerPosition = pointer_;
    if (down_) {
      input.pointerDown = true;
      input.pointerHeld = true;
    }
    if (up_) {
      input.pointerUp = true;
      input.pointerHeld = false;
    }
    hasPointer_ = down_ = up_ = false;
  }
  for (KeyCode k : keys_)
    input.keyDown[static_cast<int>(k)] = true;
  keys_.clear();
  input.text += text_;
  text_.clear();
  return true;
}
