// Draws the pass's material over the whole screen.
#include "engine/FullScreenPass.h"

#include "engine/Shader.h"

void FullScreenPass::Draw(RenderList& out) {
  if (!material.shader) return;
  Float2 corners[4];
  ScreenCorners(corners);
  material.shader->Draw(out, material, corners);
}
