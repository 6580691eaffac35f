// The active palette and the swatch row.
#include "draw/ColorManager.h"

#include <cassert>

#include "engine/ui/Image.h"

void ColorManager::Start() {
  SetColorDoor(door);
}

Rgba ColorManager::GetColor(int i) const {
  assert(door && i >= 0 && i < static_cast<int>(door->colors.size()) &&
         "every palette of the editor has six colours and one is always active");
  if (!door || i < 0 || i >= static_cast<int>(door->colors.size())) return Rgba(1.0f);
  return door->colors[i];
}

void ColorManager::SetColorDoor(ColorDoor* cd) {
  if (!cd) return;
  door = cd;
  UniteButton* row = GetComponent<UniteButton>();
  if (!row) return;
  row->onSprites = cd->sprites2;
  row->offSprites = cd->sprites1;
  // Our swatch sprites are white and take their colour from the image's tint, so the row is
  // recoloured with the palette too.
  for (int i = 0; i < static_cast<int>(row->buttons.size()); ++i) {
    if (!row->buttons[i] || i >= static_cast<int>(cd->colors.size())) continue;
    if (auto* image = row->buttons[i]->GetComponent<UI::Image>()) image->color = cd->colors[i];
  }
  row->Open(colorIndex);
}
