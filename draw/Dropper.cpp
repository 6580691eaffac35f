// Picking a colour from the board.
#include "draw/Dropper.h"

#include "core/StaticUtils.h"
#include "draw/Brush.h"
#include "draw/BumfsManage.h"
#include "draw/CellGeometry.h"
#include "draw/Symmetry.h"
#include "draw/UniteButton.h"
#include "engine/WorldPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void Dropper::Update() {
  // Like the bucket, the eyedropper acts where the finger lifts.
  if (!on_off || !WorldPointer::Up() || !bumfs || !bumfs->built()) return;
  const auto cell = board::CellAtWorldPoint(WorldPointer::Position());
  if (!cell) return;
  const int index = bumfs->indexList[*cell];
  if (index < 0) {
    if (!tip) return;
    tip->text = kEmptyCellTip;
    StaticUtils::DelayToDo(*this, 1.0f, [this] {
      if (tip && tip->text == kEmptyCellTip) tip->text.clear();
    });
    return;
  }
  Pick(index);
}

void Dropper::Pick(int colorIndex) {
  // The selected swatch cannot be pressed again (it is disabled), and it already is the colour.
  if (swatches && colorIndex < static_cast<int>(swatches->buttons.size()) &&
      swatches->selected() != colorIndex) {
    swatches->buttons[colorIndex]->Press();
  }
  ReturnToPreviousTool();
}

void Dropper::RememberBrushModes() {
  if (!brush || !brush->on_off) {
    brushModes_ = {};
    return;
  }
  brushModes_ = {brush->syX && brush->syX->isOpen, brush->syY && brush->syY->isOpen,
                 brush->pp && brush->pp->isOpen};
}

void Dropper::ReturnToPreviousTool() {
  if (!previous) return;
  previous->Press();
  // Choosing the brush starts it plain; coming back to it from a pick keeps the mirrors and the
  // pixel-perfect mode the player had switched on.
  if (previous != brushButton || !brush || !brush->on_off) return;
  Symmetry* modes[] = {brush->syX, brush->syY, brush->pp};
  for (int i = 0; i < 3; ++i)
    if (brushModes_[i] && modes[i] && !modes[i]->isOpen) modes[i]->Open();
  brushModes_ = {};
}
