// The toast: a label that shows a message for a fixed time and then clears itself; a new
// message replaces the current one at once and starts the full time again.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace UI {
class Text;
class Image;
}  // namespace UI
class AudioSource;

class ShowTip : public Component {
 public:
  UI::Text* text = nullptr;
  float time = 2.5f;  // seconds a message stays
  static ShowTip* Instance;

  // Dressing the scene may add: a pill behind the label that fits the message and is hidden
  // while there is none, and a pop sound for each message.
  UI::Image* background = nullptr;
  AudioSource* sound = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Show(const std::string& message);
  Routine ShowTime(std::string message);

 private:
  float popTime_ = 0.0f;
};
