/*
 * Turns the mouse position into a world point through the component's own camera, or else the main
 * one, and rounds world points to board cells.
 */
#include "fillin/MouseCtrl.h"

#include "engine/Input.h"

MouseCtrl* MouseCtrl::Instance = nullptr;

void MouseCtrl::Awake() {
  Instance = this;
}

void MouseCtrl::Start() {
  cm = GetComponent<Camera>();
}

void MouseCtrl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

Float2 MouseCtrl::GetMousePos() const {
  const Camera* cam = cm ? cm : Camera::main();
  // Without a camera the pointer reads as (0, 0), which is also a real cell.
  if (!cam) return Float2(0.0f);
  const Float3 w = cam->ScreenToWorldPoint(Input::mousePosition());
  return Float2(w.x, w.y);
}

Int2 MouseCtrl::PosFlot2Int(Float2 pos) {
  return Int2(static_cast<int>(pos.x + 0.5f), static_cast<int>(pos.y + 0.5f));
}
