// Keeps a one-line label inside its box: text that is too wide first shrinks (down to
// `minScale` of its size) and, if it still does not fit, is cut at a whole character and ends
// in "…". Players' names can be any length, and a name must never run under a neighbour. It
// works only when the text or the box changes, never in a steady frame.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"

class FitText : public Component {
 public:
  float minScale = 0.75f;
  // Input fields only shrink: their caret needs every character of the text.
  bool ellipsis = true;

  void Awake() override;
  void LateUpdate() override;
  // Fits at once (also used by the scene builders' tests).
  void Refit();

 private:
  UI::Text* label_ = nullptr;
  std::string source_, shown_;
  int baseSize_ = 0;
  float fittedWidth_ = -1.0f;
};
