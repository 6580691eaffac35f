// Copying the editor's palettes into the palette table.
#include "draw/SaveColors.h"

#include "draw/EditorPalette.h"

void SaveColors::Save() {
  if (!data) return;
  for (EditorPalette* p : gameObject().GetComponentsInChildren<EditorPalette>()) {
    ColorVessel v;
    v.index = p->index;
    v.colors = p->colors;
    // A palette whose number lies past the table's end is appended at the end, not at its
    // number: the scene lists its palettes in number order, so the two agree.
    if (p->index >= 0 && p->index < static_cast<int>(data->vessels.size()))
      data->vessels[p->index] = std::move(v);
    else
      data->vessels.push_back(std::move(v));
  }
}
