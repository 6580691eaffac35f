/*
 * Looks the shader up once at the start and hands it the current field values on each draw, so a
 * changed field shows at the next one.
 */
#include "scenes/PrinterEffect.h"

void PrinterEffect::Start() {
  shader = Shader::Find(shaderName);
  material = Material(shader);
}

void PrinterEffect::Draw(RenderList& out) {
  if (!shader) return;
  material.SetTexture("_RGBTex", RGBimage);
  material.SetInt("_TileSize", tileSize);
  material.SetInt("_DisplayModeID", displayModeID);
  material.SetInt("_ColorLevel", colorLevel);
  material.SetFloat("_Cover", cover);
  Float2 corners[4];
  ScreenCorners(corners);
  shader->Draw(out, material, corners);
}
