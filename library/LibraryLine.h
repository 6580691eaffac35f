// One line of the puzzle library: it shows one entry and tells the list when it is tapped (the
// list selects the entry, or starts its fill-in puzzle when it is selected already).
#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
class PicturePreview;

class LibraryLine : public Component {
 public:
  // The scene the second tap on the selected line starts.
  static constexpr const char* kPuzzleScene = "Pintu";

  int index = 0;   // the library entry this line shows
  int stripe = 0;  // 0 or 1, set by the list with the background
  UI::Text* text = nullptr;
  // Name colours: unselected, selected on stripe 0, selected on stripe 1.
  Rgba nameColour{0.0f, 0.0f, 0.0f, 1.0f};
  Rgba selectedColour{1.0f, 0.0f, 0.0f, 1.0f};
  Rgba selectedShadedColour{1.0f, 0.0f, 0.0f, 1.0f};
  UI::Button* button = nullptr;  // its own, looked up when the scene starts

  // Dressing the scene may add; the list fills them from the entry. The fill of the progress
  // bar is sized to `progressWidth` times the progress.
  UI::Image* progressFill = nullptr;
  float progressWidth = 0.0f;
  UI::Text* progressText = nullptr;
  GameObject* doneMark = nullptr;   // shown on a complete entry
  GameObject* highlight = nullptr;  // shown while the line is selected
  PicturePreview* picture = nullptr;
  // The colour-class puzzle's own progress, shown beside the fill-in puzzle's.
  GameObject* colourClassChip = nullptr;  // hidden until that puzzle has progress
  UI::Text* colourClassProgressText = nullptr;

  void Start() override;

  // Set by the list: called with the line's entry when the line is tapped.
  std::function<void(int)> onTap;
  void Tap();
  void Select();
  void Deselect();
  // Shows entry `index`'s progress on the line (bar, text, mark and picture colours).
  void ShowProgress(int progress);
  // Shows the colour-class puzzle's progress of entry `index` beside it.
  void ShowColourClassProgress(int progress);

  // A progress value as the library shows it: "56.7%", "0.5%", and a gold "100%" from 1000 on.
  static std::string ProgressText(int progress);
};
