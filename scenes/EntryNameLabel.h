// The name of the library entry being played, for the puzzle screens: when its scene starts the
// label shows the name carried in the entry's key, centred when it is short.
//
// It lives with the shared screen parts because both puzzles use it, and they build on these,
// not on the library.
#pragma once

#include "engine/GameObject.h"

class EntryNameLabel : public Component {
 public:
  // Names shorter than this many characters are centred in the label.
  static constexpr int kCentreBelow = 8;

  void Start() override;
};
