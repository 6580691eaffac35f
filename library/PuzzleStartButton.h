// A start button of the library: it opens a puzzle scene on the selected entry, and stays
// disabled until the player first selects one.
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace UI {
class Button;
}
class DataManager;
class ShowTip;

class PuzzleStartButton : public Component {
 public:
  DataManager* data = nullptr;
  ShowTip* tip = nullptr;
  UI::Button* button = nullptr;  // its own, looked up when the scene starts
  // The puzzle it opens: the fill-in puzzle unless the scene gives another.
  std::string sceneName = "Pintu";
  std::function<void(const std::string&)> startScene;

  void Start() override;
  // Enables the button at the end of the first frame in which an entry is selected.
  Routine Open();
  void Press();
};
