// The pointer as the world sees it: the one way world tools (painting cells, dragging pieces)
// read the finger, in world units through the main camera.
//
// A press belongs to whoever it lands on. A press that begins on an interface widget (anything
// the event system's ray test hits, a button, a panel, a list) belongs to the interface for its
// whole life: the world sees nothing of it, not even when the finger slides off the widget onto
// the world. A press that begins on no widget belongs to the world until it is released, also
// when it slides under a widget. A press also ends for the world when the main camera changes
// (a new scene took over).
//
// Every press the world owns shows as Down() in one frame and Up() in a later one, never both in
// one frame (the input takes one edge per frame), with Held() true from the frame of Down() up to
// the frame before Up().
//
// Usage, in Update or LateUpdate:
//
//   if (WorldPointer::Down()) StartDragAt(WorldPointer::Position());
//   if (WorldPointer::Held()) DragTo(WorldPointer::Position());
//   if (WorldPointer::Up()) DropAt(WorldPointer::Position());
//
// Position() is valid whenever one of the three is true. Nothing here allocates.
#pragma once

#include "engine/Math.h"

class Camera;

// What the world's share of the pointer did this frame, kept by the world
// (engine/EngineContext.h).
struct WorldPointerState {
  bool owned = false;              // the current press belongs to the world
  const Camera* camera = nullptr;  // the main camera the press began under (compared only)
  bool down = false, held = false, up = false;
  Float2 position{0.0f};
};

class WorldPointer {
 public:
  // A press on the world began this frame.
  static bool Down();
  // A press on the world is held: from the frame it began until the frame before its release.
  static bool Held();
  // The press on the world ended this frame, at Position().
  static bool Up();
  // The pointer in world units (z = 0) through the main camera.
  static Float2 Position();

  // Frame loop: after the event system has taken the frame's press (step 3).
  static void Process();
};
