// The event system's state lives here, one pointer's worth: the press, the drag, the selection.
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/Game.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Selectable.h"

namespace {

EventSystemState& S() {
  return Game::World().eventSystem;
}

bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
  for (const Transform* t = object ? &object->transform : nullptr; t; t = t->parent())
    if (&t->gameObject() == ancestor) return true;
  return false;
}

template <typename... Interfaces>
bool Handles(const GameObject& o) {
  for (const auto& c : o.components()) {
    const Component* comp = c.get();
    if (!comp->isActiveAndEnabled()) continue;
    if ((... || (dynamic_cast<const Interfaces*>(comp) != nullptr))) return true;
  }
  return false;
}

// The nearest object from `from` up through its parents that handles any of the interfaces.
template <typename... Interfaces>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform : nullptr; t; t = t->parent())
    if (Handles<Interfaces...>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

GameObject* FindPressHandler(GameObject* from) {
  return FindHandler<UI::IPointerDownHandler, UI::IPointerUpHandler, UI::IPointerClickHandler>(
      from);
}

UI::Selectable* FindSelectable(GameObject* from) {
  for (Transform* t = from ? &from->transform : nullptr; t; t = t->parent())
    for (const auto& c : t->gameObject().components())
      if (auto* s = dynamic_cast<UI::Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
  return nullptr;
}

// Calls `fn` on every enabled component of `target` that implements I. A handler may add
// components or switch objects off; nothing is deleted before the end of the frame.
template <typename I>
void Dispatch(GameObject* target, void (I::*fn)(const UI::PointerEventData&),
              const UI::PointerEventData& e) {
  if (!target) return;
  const auto& comps = target->components();
  for (size_t i = 0; i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c->isActiveAndEnabled()) continue;
    if (auto* h = dynamic_cast<I*>(c)) (h->*fn)(e);
  }
}

UI::PointerEventData EventAt(Float2 position) {
  const EventSystemState& s = S();
  UI::PointerEventData e;
  e.position = position;
  e.pressPosition = s.pressPosition;
  e.delta = position - s.lastPosition;
  e.pointerPress = s.pressObject;
  e.dragging = s.dragging;
  return e;
}

void ClearPress() {
  EventSystemState& s = S();
  s.active = false;
  s.pressGraphic = nullptr;
  s.pressObject = nullptr;
  s.dragObject = nullptr;
  s.eligibleForClick = false;
  s.dragging = false;
}

void SetPressedInside(bool inside) {
  EventSystemState& s = S();
  if (!s.pressObject) return;
  for (const auto& c : s.pressObject->components())
    if (auto* sel = dynamic_cast<UI::Selectable*>(c.get())) sel->SetPointerInside(inside);
}

GameObject* TopAt(Float2 position) {
  EventSystemState& s = S();
  EventSystem::RaycastAll(position, s.hits);
  return s.hits.empty() ? nullptr : s.hits.front().gameObject;
}

// Ends the press: the release (and the click when it counts) for the press object, the end of
// the drag for the drag object.
void Release(Float2 position, bool mayClick) {
  EventSystemState& s = S();
  GameObject* top = mayClick ? TopAt(position) : nullptr;
  const UI::PointerEventData e = EventAt(position);
  GameObject* press = s.pressObject;
  GameObject* drag = s.dragging ? s.dragObject : nullptr;
  const bool click = mayClick && s.eligibleForClick && press && FindPressHandler(top) == press;
  SetPressedInside(false);
  Dispatch<UI::IPointerUpHandler>(press, &UI::IPointerUpHandler::OnPointerUp, e);
  // The release may have switched the press's object off, which forgets it.
  if (click && S().pressObject == press)
    Dispatch<UI::IPointerClickHandler>(press, &UI::IPointerClickHandler::OnPointerClick, e);
  if (drag && S().dragObject == drag)
    Dispatch<UI::IEndDragHandler>(drag, &UI::IEndDragHandler::OnEndDrag, e);
  ClearPress();
}

void SetSelected(UI::Selectable* selectable) {
  EventSystemState& s = S();
  if (s.selecting || selectable == s.selected) return;
  s.selecting = true;
  UI::Selectable* old = s.selected;
  s.selected = selectable;
  if (old) old->OnDeselect();
  // The old one's handler may have switched the new one off.
  if (selectable && s.selected == selectable) selectable->OnSelect();
  s.selecting = false;
}

void Press(Float2 position) {
  EventSystemState& s = S();
  if (s.active) Release(position, false);
  GameObject* top = TopAt(position);
  s.pressOnInterface = top != nullptr;
  if (!top) {
    SetSelected(nullptr);
    return;
  }
  s.active = true;
  s.pressGraphic = s.hits.front().graphic;
  s.pressObject = FindPressHandler(top);
  s.dragObject = FindHandler<UI::IDragHandler>(top);
  s.eligibleForClick = true;
  s.dragging = false;
  s.pressPosition = s.lastPosition = position;
  // The nearest selectable under the press is selected when it is interactable;
  // a press on a disabled one keeps it selected if it already was, and clears the selection
  // otherwise.
  UI::Selectable* nearest = FindSelectable(top);
  UI::Selectable* next =
      nearest && (nearest->IsInteractable() || nearest == s.selected) ? nearest : nullptr;
  // Set before the selection handlers run: they may switch the pressed object off, and that
  // must find and end this press.
  SetSelected(next);
  if (s.active && s.pressObject)
    Dispatch<UI::IPointerDownHandler>(s.pressObject, &UI::IPointerDownHandler::OnPointerDown,
                                      EventAt(position));
}

void Hold(Float2 position) {
  EventSystemState& s = S();
  SetPressedInside(IsAncestorOrSelf(s.pressObject, TopAt(position)));
  if (!s.dragging && s.dragObject &&
      glm::length(position - s.pressPosition) >= EventSystem::pixelDragThreshold()) {
    s.dragging = true;
    // The drag takes the pointer: the pressed button lets go and will not click.
    if (s.pressObject) {
      GameObject* press = s.pressObject;
      SetPressedInside(false);
      s.pressObject = nullptr;
      s.eligibleForClick = false;
      Dispatch<UI::IPointerUpHandler>(press, &UI::IPointerUpHandler::OnPointerUp,
                                      EventAt(position));
    }
    if (s.active && s.dragObject)
      Dispatch<UI::IBeginDragHandler>(s.dragObject, &UI::IBeginDragHandler::OnBeginDrag,
                                      EventAt(position));
  }
  if (s.active && s.dragging && s.dragObject && position != s.lastPosition)
    Dispatch<UI::IDragHandler>(s.dragObject, &UI::IDragHandler::OnDrag, EventAt(position));
  if (s.active) s.lastPosition = position;
}

}  // namespace

void EventSystem::Process() {
  EventSystemState& s = S();
  const InputState& in = Input::State();
  // Typed text reaches the field being edited before anything the pointer does this frame.
  if (auto* field = dynamic_cast<UI::InputField*>(s.selected); field && field->isFocused())
    field->ProcessInput(in);

  // A press whose graphic was moved out from under its handler's object ends quietly: the
  // object may no longer live as long as the graphic does.
  if (s.active) {
    const GameObject* hit = s.pressGraphic ? &s.pressGraphic->gameObject() : nullptr;
    const bool intact = hit && (!s.pressObject || IsAncestorOrSelf(s.pressObject, hit)) &&
                        (!s.dragObject || IsAncestorOrSelf(s.dragObject, hit));
    if (!intact) ClearPress();
  }

  const Float2 position = in.pointerPosition;
  if (in.pointerDown)
    Press(position);
  else if (in.pointerHeld && s.active)
    Hold(position);
  if (s.active && (in.pointerUp || !in.pointerHeld)) Release(position, in.pointerUp);
}

std::vector<UI::RaycastResult> EventSystem::RaycastAll(Float2 screen) {
  std::vector<UI::RaycastResult> out;
  RaycastAll(screen, out);
  return out;
}

void EventSystem::RaycastAll(Float2 screen, std::vector<UI::RaycastResult>& out) {
  out.clear();
  auto& canvases = S().canvases;
  canvases.clear();
  const auto& all = UI::Canvas::all();
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if ((*it)->isActiveAndEnabled() && (*it)->isRootCanvas()) canvases.push_back(*it);
  // Insertion sort: stable like the renderer's order, and unlike std::stable_sort it needs no
  // buffer, so a frame allocates nothing. There are only ever a few canvases.
  for (size_t i = 1; i < canvases.size(); ++i)
    for (size_t j = i; j > 0 && canvases[j - 1]->sortingOrder < canvases[j]->sortingOrder; --j)
      std::swap(canvases[j - 1], canvases[j]);
  for (UI::Canvas* c : canvases)
    c->Raycast(screen, out);
}

bool EventSystem::PressBeganOnInterface() {
  return S().pressOnInterface;
}

GameObject* EventSystem::currentSelectedGameObject() {
  return S().selected ? &S().selected->gameObject() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
  SetSelected(selected ? selected->GetComponent<UI::Selectable>() : nullptr);
}

float EventSystem::pixelDragThreshold() {
  return std::max(1.0f, 10.0f * static_cast<float>(Screen::width) / 1080.0f);
}

void EventSystem::Forget(const Component* component) {
  EventSystemState& s = S();
  if (s.selected && static_cast<const Component*>(s.selected) == component) s.selected = nullptr;
  if (!s.active) return;
  const GameObject* o = &component->gameObject();
  if (component == s.pressGraphic || o == s.pressObject || o == s.dragObject) ClearPress();
}
