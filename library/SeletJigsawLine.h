// One line of the puzzle library: it shows one entry, selects it when tapped and starts its
// fill-in puzzle when tapped again, and shows the entry's progress in the toast.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace UI {
class Button;
class Image;
class Text;
}  // namespace UI
class PicturePreview;

class SeletJigsawLine : public Component {
 public:
  // The scene the second tap on the selected line starts.
  static constexpr const char* kPuzzleScene = "Pintu";

  int index = 0;  // the library entry this line shows
  UI::Text* text = nullptr;
  // Name colours: A unselected, B selected on stripe 0, C selected on stripe 1.
  Rgba A{0.0f, 0.0f, 0.0f, 1.0f};
  Rgba B{1.0f, 0.0f, 0.0f, 1.0f};
  Rgba C{1.0f, 0.0f, 0.0f, 1.0f};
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
  GameObject* jigsawChip = nullptr;  // hidden until that puzzle has progress
  UI::Text* jigsawProgressText = nullptr;

  void Start() override;

  // Selects this line's entry, or starts its puzzle when it is the selected one already.
  void SetIndex();
  void ShowCompleteness();
  void Select();
  void Deselect();
  // Shows entry `index`'s progress on the line (bar, text, mark and picture colours).
  void ShowProgress(int completeness);
  // Shows the colour-class puzzle's progress of entry `index` beside it.
  void ShowJigsawProgress(int completeness);

  // A progress value as the library shows it: "56.7%", "0.5%", and a gold "100%" from 1000 on.
  static std::string CompletenessText(int completeness);
};
