// Picking a colour from the board.
#include "draw/Eyedropper.h"

#include "core/StaticUtils.h"
#include "draw/Brush.h"
#include "draw/BrushModeButton.h"
#include "draw/CellGeometry.h"
#include "draw/ChoiceRow.h"
#include "draw/EditorCanvas.h"
#include "engine/WorldPointer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void Eyedropper::Update() {
  // Like the bucket, the eyedropper acts where the finger lifts.
  if (!isOpen || !WorldPointer::Up() || !canvas || !canvas->built()) return;
  const auto cell = board::CellAtWorldPoint(WorldPointer::Position());
  if (!cell) return;
  const int index = canvas->indexList[*cell];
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

void Eyedropper::Pick(int colorIndex) {
  // The selected swatch cannot be pressed again (it is disabled), and it already is the colour.
  if (swatches && colorIndex < static_cast<int>(swatches->buttons.size()) &&
      swatches->selected() != colorIndex) {
    swatches->buttons[colorIndex]->Press();
  }
  ReturnToPreviousTool();
}

void Eyedropper::RememberBrushModes() {
  if (!brush || !brush->isOpen) {
    brushModes_ = {};
    return;
  }
  brushModes_ = {brush->mirrorXButton && brush->mirrorXButton->isOpen,
                 brush->mirrorYButton && brush->mirrorYButton->isOpen,
                 brush->pixelButton && brush->pixelButton->isOpen};
}

void Eyedropper::ReturnToPreviousTool() {
  if (!previous) return;
  previous->Press();
  // Choosing the brush starts it plain; coming back to it from a pick keeps the mirrors and the
  // pixel-perfect mode the player had switched on.
  if (previous != brushButton || !brush || !brush->isOpen) return;
  BrushModeButton* modes[] = {brush->mirrorXButton, brush->mirrorYButton, brush->pixelButton};
  for (int i = 0; i < 3; ++i)
    if (brushModes_[i] && modes[i] && !modes[i]->isOpen) modes[i]->Open();
  brushModes_ = {};
}
