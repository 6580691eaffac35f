// The save button: checks the picture's name and content, turns the picture into a share key,
// copies the key to the clipboard and stores it as the bank entry being edited.
#pragma once

#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class EditorCanvas;
class ColorManager;
namespace UI {
class Text;
class InputField;
class Button;
}  // namespace UI

class SaveButton : public Component {
 public:
  UI::Text* tip = nullptr;
  UI::InputField* inputText = nullptr;
  EditorCanvas* canvas = nullptr;
  ColorManager* colorManager = nullptr;
  // The chime of a save and the buzz of a refused one, on the button's own sound source.
  AudioSource* audioSource = nullptr;
  const AudioClip* savedClip = nullptr;
  const AudioClip* errorClip = nullptr;

  // The save button's press action; true when the bank now holds the picture.
  bool Save();

 private:
  void Refuse(const std::string& message);
  void ClearLater();
  void ShowSaveFailed();
  void Play(const AudioClip* clip);
  UI::Button* button() const;
  // The pending clearing of the tip: a newer message restarts it.
  RoutineHandle clear_{};
};
