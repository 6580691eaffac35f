// A small picture of a saved drawing on its bank line: the 16 x 16 cells as coloured squares,
// drawn as one interface graphic.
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

  PicturePreview() {
    picture.Fill(-1);
    raycastTarget = false;
  }
  void Populate(RenderList& out, const UI::DrawContext& ctx) override;
};
