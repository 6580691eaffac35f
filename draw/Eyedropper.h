// The eyedropper, the editor's fourth tool: a tap on a painted cell selects that cell's swatch
// and goes back to the tool that was open before; a tap on an empty cell picks nothing and says
// so in the tip line, and the eyedropper stays open for another try.
#pragma once

#include <array>

#include "draw/EditorTool.h"
#include "engine/GameObject.h"

class Brush;
class EditorCanvas;
class ChoiceRow;
namespace UI {
class Button;
class Text;
}  // namespace UI

class Eyedropper : public Component, public EditorTool {
 public:
  // Said in the tip line when the tapped cell holds no colour.
  static constexpr const char* kEmptyCellTip = "这一格是空的，没有颜色可取";

  bool isOpen = false;
  EditorCanvas* canvas = nullptr;
  // The six swatches: a pick presses the cell's swatch, exactly as a tap would.
  ChoiceRow* swatches = nullptr;
  UI::Text* tip = nullptr;
  // The tool button pressed after a pick; the tool buttons keep it up to date.
  UI::Button* previous = nullptr;
  // The brush and its button: returning to the brush brings back the modes it had.
  Brush* brush = nullptr;
  UI::Button* brushButton = nullptr;

  void Update() override;
  void Open() override { isOpen = true; }
  void Close() override { isOpen = false; }

  // Called by the eyedropper's button before the tools switch: the brush's modes as they stand,
  // since closing the brush switches them off.
  void RememberBrushModes();

 private:
  void Pick(int colorIndex);
  void ReturnToPreviousTool();

  std::array<bool, 3> brushModes_{};
};
