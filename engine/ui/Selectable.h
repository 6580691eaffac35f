// The base of widgets the player presses: whether it takes presses (`interactable`), the tint of
// its target graphic in each state, and its selection (the event system's current selected
// object, which a press on it makes it).
#pragma once

#include "engine/GameObject.h"
#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"

namespace UI {

class Graphic;

// The tints multiplied into the target graphic's colour in each state.
struct ColorBlock {
  Rgba normalColor{1.0f};
  Rgba pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
  Rgba selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
  Rgba disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 0.5f};
  float colorMultiplier = 1.0f;
  float fadeDuration = 0.1f;  // seconds; 0 changes at once
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  enum class Transition { None, ColorTint };

  bool interactable = true;
  // The graphic the tints go to; the Graphic on the same object unless the scene sets one.
  Graphic* targetGraphic = nullptr;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Event<> onSelect;
  Event<> onDeselect;

  // Derived widgets that override these must call them.
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Interactable, and enabled on an active object.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  // Makes this the event system's selection (as a tap would), deselecting the previous one.
  void Select();
  bool isSelected() const;
  // Held down by the pointer, and the pointer is over it.
  bool isPressed() const { return pointerDown_ && pointerInside_; }

  // The event system's calls.
  virtual void OnSelect();
  virtual void OnDeselect();
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void SetPointerInside(bool inside) { pointerInside_ = inside; }

 private:
  Rgba TargetTint() const;
  void ApplyTint(bool instant);

  bool pointerDown_ = false;
  bool pointerInside_ = false;
  Rgba fromTint_{1.0f}, toTint_{1.0f};
  float fadeElapsed_ = 0.0f;
};

}  // namespace UI
