// The clipboard card's label: it looks at the system clipboard when its scene starts and again
// every 121 frames and shows the text there. A second label beside it says what the import would
// make of that text, so the player sees whether the key they copied arrived before pressing the
// import button.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace UI {
class Image;
class Text;
}  // namespace UI
class DataManager;

class ClipboardCard : public Component {
 public:
  // Frames between two looks at the clipboard, counted from 0.
  static constexpr int kRefreshFrames = 121;

  UI::Text* text = nullptr;  // its own label, looked up when the scene starts
  int framesSinceLook = 0;
  // Optional: the label that gets the import's verdict on the same text, judged against the
  // player's data.
  UI::Text* verdict = nullptr;
  // Optional: the import button's face, in `readyFace` when the import would take the text and
  // in the calm `refusedFace` when the verdict already says why it would not.
  UI::Image* importFace = nullptr;
  Rgba readyFace{1.0f};
  Rgba refusedFace{1.0f};
  const DataManager* data = nullptr;
  // The clipboard may hold anything of any size: the label shows its start, escaped so that
  // markup in it shows literally, and on one line.
  static constexpr int kShownCharacters = 40;

  void Start() override;
  void Update() override;
  // Shows what the clipboard holds now.
  void Refresh();

 private:
  // The periodic look works the verdict out only when the text changed; Refresh always does,
  // because the library may have changed since (an import, a renewal).
  void Show(std::string now, bool always);
  std::string seen_;
};
