#include "engine/Input.h"

#include "engine/EngineContext.h"
#include "engine/Game.h"
InputState& Input::State() {
  return Game::World().input;
}

void InputState::QueuePointer(PointerEvent e) {
  if (pendingHead_ == pending_.size()) {
    pending_.clear();
    pendingHead_ = 0;
  }
  // Moves between edges only matter for where the pointer ends up.
  if (e.kind == PointerEvent::Kind::Move && pointerEventsPending() &&
      pending_.back().kind == PointerEvent::Kind::Move) {
    pending_.back().position = e.position;
    return;
  }
  if (pending_.capacity() == 0) pending_.reserve(32);
  pending_.push_back(e);
}

void InputState::TakePointerEvents() {
  while (pointerEventsPending()) {
    PointerEvent& e = pending_[pendingHead_];
    switch (e.kind) {
      case PointerEvent::Kind::Move:
        pointerPosition = e.position;
        ++pendingHead_;
        break;
      case PointerEvent::Kind::Down:
        if (pointerHeld) {
          // The release of the held press was lost (the window lost the pointer): this frame
          // ends that press, the next one starts the new press.
          pointerUp = true;
          pointerHeld = false;
          return;
        }
        pointerPosition = e.position;
        pointerDown = pointerHeld = true;
        ++pendingHead_;
        return;
      case PointerEvent::Kind::Up:
        ++pendingHead_;
        if (!pointerHeld) break;
        pointerPosition = e.position;
        pointerUp = true;
        pointerHeld = false;
        return;
    }
  }
}
