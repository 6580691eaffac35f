// Scrolling: the drag moves the content one to one, an overscroll feels rubbery, a release coasts
// and springs back.
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace UI {

namespace {

// Resistance of a pull past the end: the further out, the less the content follows.
float RubberDelta(float overStretching, float viewSize) {
  // The follow distance flattens towards viewSize without reaching it, so the content can't be
  // pulled out of sight. In a 400 unit view a pull of 100 gives 1 - 1/1.1375 = 0.121, or about 48
  // units. The sign of the pull is kept.
  return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that settles in about `smoothTime` seconds, never
// overshooting it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  // The floor keeps omega finite when elasticity is 0.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True once the step has passed the target from either side; snapping there and dropping the
  // speed prevents oscillation.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = 0.0f;
  }
  return output;
}

}  // namespace

void ScrollRect::Awake() {
  RectTransform& view = viewport ? *viewport : RectTransform::Of(gameObject());
  if (!view.GetComponent<RectMask2D>()) view.gameObject().AddComponent<RectMask2D>();
}

// Without clearing the speed, a list hidden in mid-coast would run on when shown again. hasPrev_
// survives, so re-enabling alone does not raise onValueChanged.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = 0.0f;
  EventSystem::Forget(this);
}

RectTransform* ScrollRect::View() const {
  return viewport ? viewport : RectTransform::On(gameObject());
}

// Returns false with the outputs untouched when there is no content or view, so callers must stop
// there.
bool ScrollRect::Measure(Bounds& view, Bounds& contentBounds, float& sf, float& parentScale) const {
  RectTransform* v = View();
  if (!content || !v) return false;
  const RectLayout vl = RectTransform::LayoutOf(v->gameObject(), sf);
  const RectLayout cl = RectTransform::LayoutOf(content->gameObject(), sf);
  view = Bounds{vl.rect.y, vl.rect.yMax()};
  contentBounds = Bounds{cl.rect.y, cl.rect.yMax()};
  // Content moves in its parent's units; canvas distances divide by the parent's scale.
  const float own = content->transform().localScale.y;
  parentScale = std::fabs(own) > 1e-6f ? cl.scale.y / own : 1.0f;
  // Callers divide by parentScale, so a collapsed parent counts as 1.
  if (std::fabs(parentScale) < 1e-6f) parentScale = 1.0f;
  return true;
}

ScrollRect::Bounds ScrollRect::Expanded(const Bounds& view, Bounds c) const {
  // Content shorter than the view counts as view-sized, grown about its pivot, so a short list
  // rests where its pivot puts it.
  const float size = c.max - c.min, viewSize = view.max - view.min;
  // With a view of 0..400 and content at 300..400, pivot 1 puts all 300 spare units below, giving
  // 0..400 and no offset to correct. Pivot 0.5 would add 150 at each end.
  if (size < viewSize) {
    const float pivot = content ? content->pivot.y : 1.0f;
    c.min -= (viewSize - size) * pivot;
    c.max += (viewSize - size) * (1.0f - pivot);
  }
  return c;
}

float ScrollRect::Offset(const Bounds& view, Bounds c, float delta) const {
  if (movementType == MovementType::Unrestricted) return 0.0f;
  c.min += delta;
  c.max += delta;
  c = Expanded(view, c);
  // After Expanded the content is at least as tall as the view, so it can't fall short at both
  // ends. In a view of 0..400, content at -500..390 leaves a gap of 10 at the top and yields +10,
  // a move up.
  const float minOffset = view.min - c.min, maxOffset = view.max - c.max;
  if (minOffset < -0.001f) return minOffset;
  if (maxOffset > 0.001f) return maxOffset;
  return 0.0f;
}

float ScrollRect::normalizedPosition() const {
  Bounds view, c;
  float sf = 1.0f, ps = 1.0f;
  if (!Measure(view, c, sf, ps)) return 0.0f;
  c = Expanded(view, c);
  const float hidden = (c.max - c.min) - (view.max - view.min);
  // Nothing is hidden, so a ratio would divide by about zero; content resting in place reports 0,
  // and 1 if it sits lower than that.
  if (hidden <= 0.001f) return view.min > c.min + 0.001f ? 1.0f : 0.0f;
  // In a view of 0..400, content at -600..400 hides 600 and gives 600/600 = 1, the top. An
  // overscroll gives values outside 0..1.
  return (view.min - c.min) / hidden;
}

// Inverts normalizedPosition(). The value is not clamped and the speed is left alone; listeners
// hear of the move from the next LateUpdate that sees the new bounds.
void ScrollRect::SetNormalizedPosition(float value) {
  Bounds view, c;
  float sf = 1.0f, ps = 1.0f;
  if (!Measure(view, c, sf, ps)) return;
  c = Expanded(view, c);
  const float hidden = (c.max - c.min) - (view.max - view.min);
  if (hidden <= 0.0f) return;
  const float wantedMin = view.min - value * hidden;
  MoveContentTo(content->anchoredPosition.y + (wantedMin - c.min) / ps);
}

void ScrollRect::MoveContentTo(float y) {
  if (content) content->anchoredPosition.y = y;
}

void ScrollRect::OnBeginDrag(Float2 screen) {
  Bounds view, c;
  float sf = 1.0f, ps = 1.0f;
  if (!isActiveAndEnabled() || !Measure(view, c, sf, ps)) return;
  dragging_ = true;
  velocity_ = 0.0f;
  pointerStart_ = screen.y / sf;
  contentStart_ = content->anchoredPosition.y;
}

// Works from the positions saved in OnBeginDrag rather than adding up steps, so rubber-band
// damping doesn't accumulate between events.
void ScrollRect::OnDrag(Float2 screen) {
  Bounds view, c;
  float sf = 1.0f, ps = 1.0f;
  if (!dragging_ || !isActiveAndEnabled() || !Measure(view, c, sf, ps)) return;
  float y = contentStart_ + (screen.y / sf - pointerStart_) / ps;
  // Where the content would be, and how far that is past an end.
  const float offset = Offset(view, c, (y - content->anchoredPosition.y) * ps);
  // This puts the content exactly at the end. Clamped stops here, while Elastic goes back out by
  // the damped distance, hence the subtraction below.
  y += offset / ps;
  if (movementType == MovementType::Elastic && offset != 0.0f)
    y -= RubberDelta(offset, view.max - view.min) / ps;
  MoveContentTo(y);
}

// The speed is kept, since LateUpdate coasts on it.
void ScrollRect::OnEndDrag(Float2) {
  dragging_ = false;
}

void ScrollRect::LateUpdate() {
  Bounds view, c;
  float sf = 1.0f, ps = 1.0f;
  if (!Measure(view, c, sf, ps)) return;
  // A drag whose end never came (its forwarder went away) ends with the pointer.
  if (dragging_ && !Input::State().pointerHeld) dragging_ = false;
  const float dt = Time::deltaTime;
  const float offset = Offset(view, c, 0.0f);
  // The spring must run even at zero speed, because content released at rest past an end still has
  // an offset.
  if (!dragging_ && dt > 0.0f && (offset != 0.0f || velocity_ != 0.0f)) {
    float y = content->anchoredPosition.y;
    // Past an end the spring takes over whether or not inertia is on, starting from the coasting
    // speed.
    if (movementType == MovementType::Elastic && offset != 0.0f) {
      float speed = velocity_;
      y = SmoothDamp(y, y + offset / ps, speed, elasticity, dt);
      velocity_ = std::fabs(speed) < 1.0f ? 0.0f : speed;
    } else if (inertia) {
      // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a speed of
      // 1000 falls to about 367 in half a second.
      velocity_ *= std::pow(decelerationRate, dt);
      if (std::fabs(velocity_) < 1.0f) velocity_ = 0.0f;
      y += velocity_ * dt;
    } else {
      velocity_ = 0.0f;
    }
    if (movementType == MovementType::Clamped) {
      const float back = Offset(view, c, (y - content->anchoredPosition.y) * ps);
      y += back / ps;
    }
    MoveContentTo(y);
    // Measured again so that the change test below sees this frame's move.
    Measure(view, c, sf, ps);
  }
  const float contentY = content->anchoredPosition.y;
  // Follows the drag speed smoothly: at 60 frames a second each frame closes a sixth of the gap.
  // Holding still before letting go therefore bleeds the flick away.
  if (dragging_ && inertia && dt > 0.0f) {
    const float v = (contentY - prevContentY_) / dt;
    velocity_ += (v - velocity_) * std::min(1.0f, dt * 10.0f);
  }
  const bool changed = !hasPrev_ || view.min != prevView_.min || view.max != prevView_.max ||
                       c.min != prevContent_.min || c.max != prevContent_.max;
  // Stored before the event is raised, so a move made by a listener shows up as a change next
  // frame.
  prevView_ = view;
  prevContent_ = c;
  prevContentY_ = contentY;
  if (changed) {
    hasPrev_ = true;
    onValueChanged.Invoke(normalizedPosition());
  }
}

}  // namespace UI
