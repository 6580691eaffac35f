// A vertical scroll view: its content moves up and down inside a clipping viewport, following
// drags, running on with inertia after a flick and springing back when pulled past an end.
// Lines that are buttons forward their drags here (OnBeginDrag/OnDrag/OnEndDrag), so a drag
// that starts on a line scrolls the list.
#pragma once

#include "engine/ui/Event.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Rect.h"

namespace UI {

class RectTransform;

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  // The moving part, usually anchored to the viewport's top edge with its pivot at its top.
  RectTransform* content = nullptr;
  // The visible window; this object's own rectangle when unset. It gets a RectMask2D.
  RectTransform* viewport = nullptr;
  MovementType movementType = MovementType::Elastic;
  // Seconds the spring takes to bring a pulled content back.
  float elasticity = 0.1f;
  bool inertia = true;
  // The share of speed left after one second of coasting.
  float decelerationRate = 0.135f;
  // With the normalised position, after the content moved (and once at the start).
  Event<float> onValueChanged;

  // 1 at the top, 0 at the bottom.
  float normalizedPosition() const;
  void SetNormalizedPosition(float value);
  // Vertical speed in canvas units per second.
  float velocity() const { return velocity_; }
  void StopMovement() { velocity_ = 0.0f; }
  bool dragging() const { return dragging_; }

  // Drags by screen position (pixels, y up), for the event system and for forwarding.
  void OnBeginDrag(Float2 screen);
  void OnDrag(Float2 screen);
  void OnEndDrag(Float2 screen);
  void OnBeginDrag(const PointerEventData& e) override { OnBeginDrag(e.position); }
  void OnDrag(const PointerEventData& e) override { OnDrag(e.position); }
  void OnEndDrag(const PointerEventData& e) override { OnEndDrag(e.position); }

  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    float min = 0.0f, max = 0.0f;  // canvas units, y up
  };
  RectTransform* View() const;
  bool Measure(Bounds& view, Bounds& content, float& sf, float& parentScale) const;
  Bounds Expanded(const Bounds& view, Bounds content) const;
  // How far the content must move (canvas units) to be back in bounds after moving by `delta`.
  float Offset(const Bounds& view, Bounds content, float delta) const;
  void MoveContentTo(float anchoredY);

  bool dragging_ = false;
  float pointerStart_ = 0.0f;  // canvas units
  float contentStart_ = 0.0f;  // content's anchoredPosition.y
  float velocity_ = 0.0f;
  float prevContentY_ = 0.0f;
  bool hasPrev_ = false;
  Bounds prevView_, prevContent_;
};

}  // namespace UI
