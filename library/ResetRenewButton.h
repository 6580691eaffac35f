// The library's reset/renew button. Pressed once it resets the selected entry's progress and
// saved puzzle; pressed again right after, it renews the entry's key from the clipboard (for a
// picture its maker has changed) while the entry keeps its place. Losing the selection returns
// it to reset mode.
#pragma once

#include "engine/GameObject.h"

namespace UI {
class Button;
}
class DataManager;
class ShowTip;
class LibraryList;

class ResetRenewButton : public Component {
 public:
  // How long after a mode change the button's face follows it.
  static constexpr float kFaceDelay = 0.25f;

  ShowTip* tip = nullptr;
  GameObject* resetFace = nullptr;  // the button's face in reset mode
  GameObject* renewFace = nullptr;  // and in renew mode
  UI::Button* button = nullptr;     // its own, looked up when the scene starts
  bool isReset = true;
  DataManager* data = nullptr;
  // Dressing the scene may add: the list, so the entry's line shows the change at once.
  LibraryList* list = nullptr;

  void Start() override;
  // Enables the button at the end of the first frame in which an entry is selected.
  Routine Open();
  void Press();
  void ResetProgress();
  void RenewKey();
  // Bound to the button's loss of selection.
  void Deselect();

 private:
  void ShowFace(bool reset);
  // Changes the face after kFaceDelay; a later change cancels a pending one, so the face never
  // ends up showing the other mode.
  void ShowFaceLater(bool reset);
  RoutineHandle face_{};
};
