// What the event system tells widgets about the pointer: presses, releases, clicks and drags.
// A component hears an event by implementing its interface; the event goes to the nearest
// object, from the one under the pointer up through its parents, that has a handler for it.
#pragma once

#include "engine/GameObject.h"

namespace UI {

struct PointerEventData {
  Float2 position{0.0f};               // screen pixels, origin bottom-left, y up
  Float2 pressPosition{0.0f};          // where the pointer went down
  Float2 delta{0.0f};                  // movement since the last event
  GameObject* pointerPress = nullptr;  // the object that took the press
  bool dragging = false;
};

class IPointerDownHandler {
 public:
  virtual void OnPointerDown(const PointerEventData& e) = 0;

 protected:
  ~IPointerDownHandler() = default;
};

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& e) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

// A click is a release over the object that took the press, with no drag in between.
class IPointerClickHandler {
 public:
  virtual void OnPointerClick(const PointerEventData& e) = 0;

 protected:
  ~IPointerClickHandler() = default;
};

// A drag starts once the pointer has moved past the event system's threshold; it takes the
// press away from buttons, so a list line that is dragged does not also click.
class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& e) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

class IDragHandler {
 public:
  virtual void OnDrag(const PointerEventData& e) = 0;

 protected:
  ~IDragHandler() = default;
};

class IEndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& e) = 0;

 protected:
  ~IEndDragHandler() = default;
};

// A component that hears every pointer event of its object; override the ones you need. It
// takes drags too, so a drag that starts on it stays with it instead of reaching a scroll view
// above: forward them (ScrollRect::OnBeginDrag/OnDrag/OnEndDrag) where the list should scroll,
// or derive from the single interfaces above for press-only handlers.
class PointerHandler : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IBeginDragHandler,
                       public IDragHandler,
                       public IEndDragHandler {
 public:
  void OnPointerDown(const PointerEventData& e) override {}
  void OnPointerUp(const PointerEventData& e) override {}
  void OnPointerClick(const PointerEventData& e) override {}
  void OnBeginDrag(const PointerEventData& e) override {}
  void OnDrag(const PointerEventData& e) override {}
  void OnEndDrag(const PointerEventData& e) override {}
  // Derived classes that override OnDisable must call this one.
  void OnDisable() override;
};

}  // namespace UI
