// A small sheet that asks before a tap would lose or replace something the player made: a title,
// a few lines that say what will happen, an optional warning line, and a row of two or three
// choices. One choice is the careful one: the back key and a tap beside the panel take it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/UpdateOrder.h"

namespace UI {
class Button;
class Text;
}  // namespace UI

class ConfirmSheet : public Component {
 public:
  // The back key answers an open sheet before the screen's back button sees it.
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::PanelsBeforeBack;

  // Shown while the sheet is open: the dimmed backdrop with the panel on it.
  GameObject* sheet = nullptr;
  UI::Text* title = nullptr;
  UI::Text* message = nullptr;
  // A coral line under the message, for what stands in the way of a choice; hidden when empty.
  UI::Text* warning = nullptr;
  // The choices from left to right, and the one the back key and a tap beside the panel take.
  std::vector<UI::Button*> choices;
  int carefulChoice = 0;

  void Awake() override;
  void Update() override;

  // Shows the sheet with these words; `onChoice` gets the index of the choice taken, after the
  // sheet has closed. Every choice is pressable again when the sheet opens.
  void Open(const std::string& titleText, const std::string& messageText,
            std::function<void(int)> onChoice);
  // Says what stands in the way, on the open sheet (the empty text hides the line).
  void Warn(const std::string& text);
  // Closes the sheet and answers with choice `index`; nothing when it is not open.
  void Choose(int index);
  bool isOpen() const { return sheet && sheet->activeSelf(); }

 private:
  std::function<void(int)> onChoice_;
};

struct ConfirmChoice {
  std::string name;  // the button object's name
  std::string label;
  uint32_t icon = 0;
  Rgba face;
};

// Builds the sheet on `canvas` (last, so it covers everything built before it) and returns its
// component. The backdrop's object is `name`, the panel `name` + "Panel".
ConfirmSheet& BuildConfirmSheet(Scene& scene, GameObject& canvas, const std::string& name,
                                const std::vector<ConfirmChoice>& choices, int carefulChoice);
