// A sprite in the world: a region of the atlas, a tint, and its place in the drawing order.
#pragma once

#include "engine/Renderer.h"
#include "engine/Sprite.h"

class SpriteRenderer : public WorldDrawable {
 public:
  const Sprite* sprite = nullptr;
  Rgba color{1.0f};
  BlendMode blend = BlendMode::Alpha;
  // World size of the drawn rectangle; zero means the sprite's own size.
  Float2 size{0.0f};
  bool flipX = false;

  void Draw(RenderList& out, const WorldView& view) override;
};
