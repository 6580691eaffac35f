// The printer look on a camera: every finished frame is redrawn as flat tiles of a few colours
// seen through a tile pattern (beads, halftone dots or red, green and blue stripes). The display
// quality switches it on at its highest level.
#pragma once

#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"

struct Sprite;

class PrinterEffect : public OverlayDrawable {
 public:
  const Shader* shader = nullptr;
  Material material;
  // A picture for the shader's "_RGBTex"; the platform draws the pattern of the display mode
  // itself, so none is needed.
  const Sprite* RGBimage = nullptr;
  int tileSize = 10;
  int displayModeID = 0;
  int colorLevel = 6;
  // Our addition: how much the tiles cover the sharp frame (1 tiles only).
  float cover = 1.0f;
  // The printer's shader by name, looked up when the camera starts.
  std::string shaderName = "Tessera/Printer";

  void Start() override;
  // Runs once the frame is finished: with no shader the picture passes through unchanged.
  void Draw(RenderList& out) override;
};
