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
  // A message whose coloured part would be hard to read on the background (a dark-purple
  // picture name on the dark toast) is shown on this light background in this dark ink
  // instead; the colour itself is kept.
  Rgba lightBackground{1.0f, 0.957f, 0.902f, 0.96f};
  Rgba darkText{0.227f, 0.173f, 0.29f, 1.0f};

  // How well the colour reads on the background, as a contrast ratio (1 none, 21 black on
  // white).
  static float Contrast(Rgba a, Rgba b);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override;

  void Show(const std::string& message);
  Routine ShowTime(std::string message);

 private:
  void ChooseBackground(const std::string& message);
  float popTime_ = 0.0f;
  bool hasBase_ = false;
  Rgba baseBackground_{0.0f}, baseText_{1.0f};
};
