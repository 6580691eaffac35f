// The world's share of the pointer, worked out once a frame after the event system.
#include "engine/WorldPointer.h"

#include "engine/Camera.h"
#include "engine/EngineContext.h"
#include "engine/EventSystem.h"
#include "engine/Game.h"
#include "engine/Input.h"

namespace {

WorldPointerState& S() {
  return Game::World().worldPointer;
}

}  // namespace

bool WorldPointer::Down() {
  return S().down;
}

bool WorldPointer::Held() {
  return S().held;
}

bool WorldPointer::Up() {
  return S().up;
}

Float2 WorldPointer::Position() {
  return S().position;
}

void WorldPointer::Process() {
  WorldPointerState& s = S();
  const InputState& in = Input::State();
  const Camera* cam = Camera::main();
  // Ownership is settled once, at the press; without a main camera the press stays unowned until
  // it ends.
  if (in.pointerDown) {
    s.owned = cam && !EventSystem::PressBeganOnInterface();
    s.camera = cam;
  }
  // This runs before the flags are set, so a press cut short by a camera change reports no Up().
  if (s.owned && cam != s.camera) s.owned = false;
  s.down = s.owned && in.pointerDown;
  s.held = s.owned && in.pointerHeld;
  s.up = s.owned && in.pointerUp;
  if (s.owned && cam) {
    const Float3 w = cam->ScreenToWorldPoint(Float3(in.pointerPosition, 0.0f));
    s.position = Float2(w.x, w.y);
  }
  // Cleared last, because the release frame still needs ownership to report Up() and its position.
  if (!in.pointerHeld) s.owned = false;
}
