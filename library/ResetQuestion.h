// Asking before the library's reset/renew button acts: a reset clears both puzzles' boards and
// progress of the selected picture, a renewal replaces its picture with the newer one on the
// clipboard, and neither can be taken back, so each asks first on a small sheet.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

class ConfirmSheet;
class ResetRenewButton;

class ResetQuestion : public Component {
 public:
  // The sheet's choices, in the order of its buttons.
  enum Choice { kConfirm = 0, kCancel = 1 };

  ResetRenewButton* button = nullptr;
  ConfirmSheet* sheet = nullptr;

  // The reset/renew button's press action.
  void Ask();
  // While the sheet is open, its own buttons take the selection: that is no loss of the
  // selection for the reset/renew button, which keeps its mode.
  bool asking() const;

 private:
  void GiveSelectionBack();
};

// The sheet with "ConfirmButton" and "CancelButton" (which the back key and a tap beside the
// panel take); the backdrop is "ResetSheet".
ConfirmSheet& BuildResetSheet(Scene& scene, GameObject& canvas);

// A picture's name for a sentence: up to eight characters as they are, a longer one cut there
// with "…", never inside a character.
std::string NameInSentence(const std::string& name);
