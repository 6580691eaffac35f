// Pointer events for the interface: the ray test that lists the widgets under a screen point,
// the current selection, and the dispatch of presses and drags. Runs in step 3 of the frame.
#pragma once

class EventSystem {
 public:
  static void Process();
};
