// The editor's canvas: the picture being edited (a 16 x 16 grid of palette indices, -1 for an
// empty cell) and the 256 cell objects that show it. It builds the cells when the editor starts
// and then opens the picture the drawing bank chose, or starts a new one.
#pragma once

#include <vector>

#include "draw/CanvasCell.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

class ColorManager;
class ChoiceRow;
namespace UI {
class InputField;
}

class EditorCanvas : public Component {
 public:
  // The cell template: a sprite object carrying a CanvasCell.
  Prefab cellTemplate;
  GameObject* cellParent = nullptr;
  // Element 0 is the painted cell; the others are the empty-cell looks, one picked at random
  // for each empty cell.
  std::vector<const Sprite*> sprites;
  Grid2<GameObject*> cellObjects{};
  ColorManager* color = nullptr;
  UI::InputField* inputText = nullptr;
  // The palette tabs; tab k selects palette k.
  ChoiceRow* tabs = nullptr;
  Grid2<int> indexList{};

  void Start() override;

  // Paints cell (x, y) with the selected colour, fading over `time` seconds. False when nothing
  // changed.
  bool SetColor(int x, int y, float time);
  // Re-shows every painted cell from its index in the active palette, at once or fading.
  void SetColor() { SetColor(0.0f); }
  void SetColor(float time);

  void BuildCells();
  Routine OpenPicture();

  // The cell component at (x, y), or null before the cells are built.
  CanvasCell* Cell(int x, int y) const { return cells_(x, y); }
  SpriteRenderer* CellSprite(int x, int y) const {
    return cells_(x, y) ? cells_(x, y)->sprite : nullptr;
  }
  bool built() const { return built_; }
  // A random empty-cell look.
  const Sprite* RandomEmptySprite() const;

  // The palette tab the editor opens a new picture with.
  static constexpr int kDefaultTab = 3;

 private:
  void PressTab(int k);
  Grid2<CanvasCell*> cells_{};
  bool built_ = false;
};
