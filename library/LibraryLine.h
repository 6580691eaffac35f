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
struct LibraryEntry;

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

  // Dressing the scene may add; the list fills them from the entry.
  GameObject* doneMark = nullptr;   // shown once both puzzles of the entry are finished
  GameObject* highlight = nullptr;  // shown while the line is selected
  PicturePreview* picture = nullptr;

  // One puzzle's progress on the line: a small bar with the share as a figure, and a check in
  // place of the figure once that puzzle is finished.
  struct Meter {
    GameObject* root = nullptr;
    UI::Image* face = nullptr;  // tinted `finishedFace` once finished, `face` before
    Rgba playingFace{1.0f};
    Rgba finishedFace{1.0f};
    // The fill of the bar is sized to `width` times the share.
    UI::Image* fill = nullptr;
    float width = 0.0f;
    UI::Text* text = nullptr;  // the share, "55.0%"
    GameObject* check = nullptr;

    // `share` in per mille of the puzzle (core/ProgressShare.h).
    void Show(int share);
  };
  Meter fillIn;       // "FillInProgress"
  Meter colourClass;  // "ColourProgress"

  void Start() override;

  // Set by the list: called with the line's entry when the line is tapped.
  std::function<void(int)> onTap;
  void Tap();
  void Select();
  void Deselect();
  // Shows the progress of both puzzles of the line's entry, from what each has stored: the two
  // meters, the mark of an entry finished in both, and the picture, which stays a silhouette
  // until either puzzle has been played.
  void ShowProgress(const LibraryEntry& entry);

  // Whether both puzzles of an entry are finished: the line's "complete" look.
  static bool Complete(const LibraryEntry& entry);
  // What the first tap on a line says: each puzzle's share, a finished one in gold.
  static std::string ProgressToast(const LibraryEntry& entry);
};
