// The little picture on a library line: the entry's 16 x 16 cells drawn as one interface
// graphic. An entry that has not been started shows only its silhouette, a surprise that its
// colours reveal once the player begins the puzzle.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

class EntryPicture : public UI::Graphic {
 public:
  Grid2<int> picture{};
  std::vector<Rgba> colors;  // the key's palette; painted cells show colors[index]
  Rgba paper{1.0f};          // behind the cells
  bool silhouette = false;   // every painted cell in `shadow` instead of its colour
  Rgba shadow{0.0f, 0.0f, 0.0f, 1.0f};

  EntryPicture() {
    picture.Fill(-1);
    raycastTarget = false;
  }
  void Populate(RenderList& out, const UI::DrawContext& ctx) override;
};
