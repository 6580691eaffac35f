// A small picture of a saved drawing (a bank line, a library line): the 16 x 16 cells as
// coloured squares, drawn as one interface graphic.
#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

class PicturePreview : public UI::Graphic {
 public:
  Grid2<int> picture{};
  // The drawing's palette; painted cells show colors[index].
  std::vector<Rgba> colors;
  // Behind the cells (the empty ones show it).
  Rgba paper{1.0f};
  // Every painted cell in `shadow` instead of its colour: the library shows an entry that has
  // not been started as a silhouette, a surprise its colours reveal once the puzzle begins.
  bool silhouette = false;
  Rgba shadow{0.0f, 0.0f, 0.0f, 1.0f};

  PicturePreview() {
    picture.Fill(-1);
    raycastTarget = false;
  }
  void Populate(RenderList& out, const UI::DrawContext& ctx) override;
};
