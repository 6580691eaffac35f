// Press state, selection and colour tint of pressable widgets.
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/EventSystem.h"
#include "engine/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace UI {

void Selectable::Awake() {
  RectTransform::Of(gameObject());
  // A graphic set by the scene wins. If none is found the pointer stays null and tinting is
  // skipped.
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
  ApplyTint(true);
}

void Selectable::OnDisable() {
  pointerDown_ = pointerInside_ = false;
  EventSystem::Forget(this);
  // A widget that comes back starts from its plain look.
  if (targetGraphic && transition == Transition::ColorTint) targetGraphic->SetTint(Rgba(1.0f));
}

// The state is polled each frame, so changing interactable or colors directly needs no
// notification.
void Selectable::LateUpdate() {
  ApplyTint(false);
}

void Selectable::Select() {
  EventSystem::SetSelectedGameObject(&gameObject());
}

// The selection lives only in the event system, so there is no local flag to keep in step.
bool Selectable::isSelected() const {
  return EventSystem::currentSelectedGameObject() == &gameObject();
}

void Selectable::OnSelect() {
  onSelect.Invoke();
}
void Selectable::OnDeselect() {
  onDeselect.Invoke();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  if (!IsInteractable()) return;
  pointerDown_ = true;
  pointerInside_ = true;
}

// Not guarded by IsInteractable(), so a widget disabled during a press still lets go of it.
void Selectable::OnPointerUp(const PointerEventData&) {
  pointerDown_ = false;
}

// The order is the priority: disabled beats pressed, which beats selected.
Rgba Selectable::TargetTint() const {
  Rgba c = colors.normalColor;
  if (!IsInteractable())
    c = colors.disabledColor;
  else if (isPressed())
    c = colors.pressedColor;
  else if (isSelected())
    c = colors.selectedColor;
  return c * colors.colorMultiplier;
}

void Selectable::ApplyTint(bool instant) {
  if (!targetGraphic || transition != Transition::ColorTint) return;
  const Rgba target = TargetTint();
  if (target != toTint_) {
    // Starts from the tint on show, so a fade interrupted halfway turns round without a jump.
    fromTint_ = targetGraphic->tint();
    toTint_ = target;
    fadeElapsed_ = 0.0f;
  } else {
    fadeElapsed_ += Time::deltaTime;
  }
  // A zero duration must not reach the division. With 0.1 s, a fade from 1.0 to 0.784 stands at
  // 0.892 after 0.05 s.
  const float t = instant || colors.fadeDuration <= 0.0f
                      ? 1.0f
                      : std::clamp(fadeElapsed_ / colors.fadeDuration, 0.0f, 1.0f);
  targetGraphic->SetTint(fromTint_ + (toTint_ - fromTint_) * t);
}

}  // namespace UI
