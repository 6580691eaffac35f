#include "engine/PostProcess.h"

void PostProcessLayer::Draw(RenderList& out) {
  if (!volume || !volume->isActiveAndEnabled()) return;
  const BloomSettings& b = volume->bloom;
  if (!b.active || b.intensity <= 0.0f) return;
  out.post.glow.Add(b.intensity, b.colorOverride ? b.color : Rgba(1.0f));
  out.post.glow.downscale = b.downscale;
  out.post.glow.blurPasses = b.blurPasses;
}
