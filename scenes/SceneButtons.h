// Buttons that lead somewhere: SceneLink into a named scene, Back to the scene before; the
// device's back key presses the back button of the screen it is on.
#pragma once

#include <string>

#include "engine/GameObject.h"

class SceneLink : public Component {
 public:
  void ToScene(const std::string& sceneName);
};

class Back : public Component {
 public:
  void BackScene(const std::string& sceneName);
  // The back key (Escape) or Home presses the button this sits on, exactly as a tap would.
  void Update() override;
};
