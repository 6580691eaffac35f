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
  // Shows `text` fitted at once, so that a list line given a new entry shows the entry's name
  // inside its box in its very first frame rather than running past it until the next frame's
  // fit. The text it already shows, in the same box, costs a comparison.
  void Show(const std::string& text);

 private:
  void Fit(float width);

  UI::Text* label_ = nullptr;
  std::string source_, shown_;
  int baseSize_ = 0;
  float fittedWidth_ = -1.0f;
};

// Shows a player's name on a list line's label exactly as typed, markup characters included,
// fitted at once when the label fits its text. `scratch` keeps the escaped name between calls,
// so a steady list allocates nothing.
void ShowName(UI::Text& label, const std::string& name, std::string& scratch);
