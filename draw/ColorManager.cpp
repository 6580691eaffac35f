// The active palette and the swatch row.
#include "draw/ColorManager.h"

#include <cassert>

#include "engine/ui/Image.h"

void ColorManager::Start() {
  SetPalette(palette);
}

Rgba ColorManager::GetColor(int i) const {
  assert(palette && i >= 0 && i < static_cast<int>(palette->colors.size()) &&
         "every palette of the editor has six colours and one is always active");
  if (!palette || i < 0 || i >= static_cast<int>(palette->colors.size())) return Rgba(1.0f);
  return palette->colors[i];
}

void ColorManager::SetPalette(EditorPalette* cd) {
  if (!cd) return;
  palette = cd;
  ChoiceRow* row = GetComponent<ChoiceRow>();
  if (!row) return;
  row->onSprites = cd->selectedSwatchLooks;
  row->offSprites = cd->swatchLooks;
  // Our swatch sprites are white and take their colour from the image's tint, so the row is
  // recoloured with the palette too.
  for (int i = 0; i < static_cast<int>(row->buttons.size()); ++i) {
    if (!row->buttons[i] || i >= static_cast<int>(cd->colors.size())) continue;
    if (auto* image = row->buttons[i]->GetComponent<UI::Image>()) image->color = cd->colors[i];
  }
  row->Open(colorIndex);
}
