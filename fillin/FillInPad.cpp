/*
 * Turns presses and drags into steps and drops. The pointer events only record the press and the
 * finger's place; the frame update chooses the marker and paces the steps, and the release either
 * drops, adds the one step of a quick click, or just ends the press.
 */
#include "fillin/FillInPad.h"

#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "fillin/FillInRules.h"
#include "fillin/PadMarker.h"

namespace {
constexpr float kRepeat = 0.24f;

UI::Rect ScreenRectOf(const GameObject& o) {
  const auto* rt = o.GetComponent<UI::RectTransform>();
  return rt ? rt->ScreenRect() : UI::Rect();
}
}  // namespace

void FillInPad::Lock() {
  locked_ = true;
  // Ends a press in progress, so its later release neither steps nor drops.
  pressed_ = false;
}

void FillInPad::OnPointerDown(const UI::PointerEventData& e) {
  if (locked_) return;
  pressed_ = true;
  pressFrame_ = true;
  stepped_ = false;
  finger_ = e.position;
}

void FillInPad::OnPointerUp(const UI::PointerEventData& e) {
  // A drag took the press over: it goes on until the drag ends.
  if (e.dragging) return;
  Release(e.position);
}

void FillInPad::OnBeginDrag(const UI::PointerEventData& e) {
  finger_ = e.position;
}

void FillInPad::OnDrag(const UI::PointerEventData& e) {
  finger_ = e.position;
}

void FillInPad::OnEndDrag(const UI::PointerEventData& e) {
  Release(e.position);
}

void FillInPad::Release(Float2 at) {
  if (!pressed_) return;
  pressed_ = false;
  finger_ = at;
  if (OnDropButton(at)) {
    if (onDrop) onDrop();
  } else if (!stepped_ && !locked_) {
    Step(MarkerUnder(at));
  }
  // Clears the waits left by this press, so the next one steps at once in any direction.
  repeat_.fill(0.0f);
  if (picture) picture->sprite = restSprite;
}

bool FillInPad::OnDropButton(Float2 screen) const {
  return dropButton && ScreenRectOf(*dropButton).Contains(screen);
}

int FillInPad::MarkerUnder(Float2 screen) const {
  const UI::Rect r = ScreenRectOf(gameObject());
  return fillin::PadDirection(screen, Float2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
}

void FillInPad::Step(int marker) {
  // Marker numbers run from 0 to 7, so anything but eight markers would make the index below
  // unsafe to use.
  if (markers.size() != repeat_.size()) return;
  stepped_ = true;
  if (onStep) onStep(markers[marker]->dir);
}

void FillInPad::Update() {
  if (!pressed_ || locked_) return;
  if (pressFrame_) {
    pressFrame_ = false;
    return;
  }
  if (OnDropButton(finger_)) {
    if (picture) picture->sprite = dropSprite;
    return;
  }
  if (markers.size() != repeat_.size()) return;
  const int k = MarkerUnder(finger_);
  if (picture) picture->sprite = markers[k]->sprite;
  // Each direction has its own wait, so sliding to a fresh marker steps at once. The step comes in
  // the frame after the wait runs out: with frames of 0.1 s it goes 0.24, 0.14, 0.04, -0.06, and
  // the fourth frame steps.
  if (repeat_[k] > 0.0f) {
    repeat_[k] -= Time::deltaTime;
    return;
  }
  Step(k);
  repeat_[k] = kRepeat;
}
