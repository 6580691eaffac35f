// A full-screen image pass: after everything else, the screen is drawn over once with a material
// (a vignette, a colour grade, the printer's scan lines). The display quality turns passes on and
// off by enabling the component.
#pragma once

#include "engine/Material.h"
#include "engine/Renderer.h"

class FullScreenPass : public OverlayDrawable {
 public:
  // Above every canvas, so the pass lies over the whole picture, interface included, as the
  // camera's own image effects would.
  static constexpr int kSortingOrder = 1000000;

  // A material without a shader draws nothing: the picture passes through unchanged.
  Material material;

  FullScreenPass() { sortingOrder = kSortingOrder; }
  void Draw(RenderList& out) override;
};
