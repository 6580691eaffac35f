/*
 * Queues scripted input and, at a successful poll, adds it to what the wrapped backend put in the
 * same InputState.
 */
#include "app/InjectingBackend.h"

void InjectingBackend::QueuePointer(Float2 screen, bool down, bool up) {
  pointer_.push_back({PointerEvent::Kind::Move, screen});
  if (down) pointer_.push_back({PointerEvent::Kind::Down, screen});
  if (up) pointer_.push_back({PointerEvent::Kind::Up, screen});
}

void InjectingBackend::QueuePointerEvents(const std::vector<PointerEvent>& events) {
  pointer_.insert(pointer_.end(), events.begin(), events.end());
}

bool InjectingBackend::PollEvents(InputState& input) {
  // A false poll returns before the queues are touched, so their input stays for a later poll.
  if (!inner_.PollEvents(input)) return false;
  for (const PointerEvent& e : pointer_)
    input.QueuePointer(e);
  pointer_.clear();
  for (KeyCode k : keys_)
    input.keyDown[static_cast<int>(k)] = true;
  keys_.clear();
  input.text += text_;
  text_.clear();
  return true;
}
