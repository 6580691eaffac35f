// The editor's leave button: with nothing unsaved it goes back to the drawing bank at once; with
// unsaved changes it asks first, on a small sheet: save and leave, leave without saving, or keep
// drawing. The device's back key presses it too, and on the sheet means keep drawing.
#pragma once

#include <string>

#include "engine/GameObject.h"

class EditorCanvas;
class ColorManager;
class ConfirmSheet;
class SaveButton;
namespace UI {
class InputField;
}

class LeaveButton : public Component {
 public:
  // The sheet's choices, in the order of its buttons.
  enum Choice { kSaveAndLeave = 0, kDiscard = 1, kKeepDrawing = 2 };

  ConfirmSheet* sheet = nullptr;
  // The save button's component, which the sheet's save choice presses through.
  SaveButton* saver = nullptr;
  EditorCanvas* canvas = nullptr;
  ColorManager* colors = nullptr;
  UI::InputField* name = nullptr;

  // The leave button's press action.
  void Back();
  // Whether leaving now would lose something the bank does not hold.
  bool HasUnsavedChanges() const;

 private:
  void Ask(const std::string& warning);
  void Answer(int choice);
  void Leave();
};
