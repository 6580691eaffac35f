// Pointer events for the interface: the ray test that lists the widgets under a screen point,
// the current selection, and the dispatch of presses and drags. Runs in step 3 of the frame, so
// the press actions of buttons run before any Update.
//
// A press goes to the nearest object, from the topmost widget under the pointer up through its
// parents, that handles presses (UI/PointerHandler.h); a release over that same object clicks
// it. Moving further than the drag threshold hands the pointer to the nearest drag handler (a
// scroll view, or a list line that forwards to one) and takes the press away, so no click
// follows. A press also selects the nearest interactable Selectable under it, and a press on
// nothing clears the selection. The field being edited takes the frame's typed text first.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/ui/Canvas.h"

class Component;
class GameObject;
namespace UI {
class Selectable;
class Graphic;
}  // namespace UI

// One pointer's worth of the interface's state, kept by the world (engine/EngineContext.h): the
// press, the drag, the selection.
struct EventSystemState {
  UI::Selectable* selected = nullptr;
  bool selecting = false;
  // The press: the graphic it landed on (its going away ends the press, and its parents are
  // the handlers' objects, so they live at least as long), the objects that take the press and
  // the drag, and how far it got.
  bool active = false;
  UI::Graphic* pressGraphic = nullptr;
  GameObject* pressObject = nullptr;
  GameObject* dragObject = nullptr;
  bool eligibleForClick = false;
  bool dragging = false;
  Float2 pressPosition{0.0f};
  Float2 lastPosition{0.0f};
  bool pressOnInterface = false;  // the latest press landed on a widget
  std::vector<UI::RaycastResult> hits;
  std::vector<UI::Canvas*> canvases;
};

class EventSystem {
 public:
  static void Process();

  // Every graphic under a screen point that takes rays, topmost first: canvases with a higher
  // sortingOrder first (among equals the one drawn later), and within a canvas the later drawn
  // first. Masks clip the test as they clip drawing.
  static std::vector<UI::RaycastResult> RaycastAll(Float2 screen);
  static void RaycastAll(Float2 screen, std::vector<UI::RaycastResult>& out);
  // Whether the press held (or released) this frame began on an interface widget; such a press
  // belongs to the interface for its whole life (engine/WorldPointer.h).
  static bool PressBeganOnInterface();

  static GameObject* currentSelectedGameObject();
  // Selects the Selectable on `selected` (nothing when it has none, or for null), calling the
  // old one's OnDeselect and the new one's OnSelect.
  static void SetSelectedGameObject(GameObject* selected);

  // How far the pointer moves before a press becomes a drag: 10 pixels on a 1080-pixel-wide
  // screen, in proportion on others.
  static float pixelDragThreshold();

  // Widgets call this as they are disabled or destroyed, so the event system never holds on
  // to one that is gone (the press or drag on it ends without further events).
  static void Forget(const Component* component);
};
