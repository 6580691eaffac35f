#include "engine/Renderer.h"
#include "engine/EngineContext.h"
#include "engine/Game.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Screen.h"
#include "engine/SpriteRenderer.h"

void WorldDrawable::OnEnable() {
  Renderer::Get().Add(this);
}
void WorldDrawable::OnDisable() {
  Renderer::Get().Remove(this);
}
void OverlayDrawable::OnEnable() {
  Renderer::Get().Add(this);
}
void OverlayDrawable::OnDisable() {
  Renderer::Get().Remove(this);
}

namespace {
// Stamps each drawable as it is enabled, so that equal keys draw in the order of enabling.
uint64_t nextDrawOrder = 0;
}  // namespace

Renderer& Renderer::Get() {
  return Game::World().renderer;
}

void Renderer::Add(WorldDrawable* d) {
  d->drawOrder_ = ++nextDrawOrder;
  world_.push_back(d);
}
void Renderer::Remove(WorldDrawable* d) {
  auto it = std::find(world_.begin(), world_.end(), d);
  if (it != world_.end()) world_.erase(it);
}
void Renderer::Add(OverlayDrawable* d) {
  d->drawOrder_ = ++nextDrawOrder;
  overlays_.push_back(d);
}
void Renderer::Remove(OverlayDrawable* d) {
  auto it = std::find(overlays_.begin(), overlays_.end(), d);
  if (it != overlays_.end()) overlays_.erase(it);
}
void Renderer::BuildFrame(RenderList& out) {
  const Transform::DrawPass pass;
  out.Clear();
  Camera* cam = Camera::main();
  if (cam) out.clearColor = cam->backgroundColor;
  WorldView view;
  const bool world = cam && cam->isActiveAndEnabled();
  if (world) {
    const Float3 c = cam->transform().position();
    view.center = Float2(c.x, c.y);
    view.screenSize = Float2(Screen::width, Screen::height);
    view.pixelsPerUnit = Screen::height / (2.0f * cam->orthographicSize);
    sortedWorld_.assign(world_.begin(), world_.end());
    // Each depth once per frame: working it out inside the comparisons would walk the parent
    // chain's matrices many times over.
    for (WorldDrawable* d : sortedWorld_)
      d->depth_ = d->SortDepth();
    // Equal keys keep the order in which they were enabled; std::sort with that as the last key
    // needs no scratch buffer, unlike a stable sort, so a frame allocates nothing.
    std::sort(sortedWorld_.begin(), sortedWorld_.end(),
              [](const WorldDrawable* a, const WorldDrawable* b) {
                const float za = a->depth_, zb = b->depth_;
                if (za != zb) return za > zb;
                if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
                return a->drawOrder_ < b->drawOrder_;
              });
    for (WorldDrawable* d : sortedWorld_)
      if (!d->overInterface) d->Draw(out, view);
  }
  // The printer look covers the world; a screen's backdrop moves the mark past itself.
  out.post.printer.printedIndexEnd = static_cast<int>(out.indices.size());
  sortedOverlays_.assign(overlays_.begin(), overlays_.end());
  std::sort(sortedOverlays_.begin(), sortedOverlays_.end(),
            [](const OverlayDrawable* a, const OverlayDrawable* b) {
              if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
              return a->drawOrder_ < b->drawOrder_;
            });
  // World effects lifted over the interface (the pointer's trail) come after the screens'
  // canvases and before the scene-change overlay and the full-screen passes.
  bool lifted = !world;
  for (OverlayDrawable* d : sortedOverlays_) {
    if (!lifted && d->sortingOrder > kOverInterfaceOrder) {
      lifted = true;
      for (WorldDrawable* w : sortedWorld_)
        if (w->overInterface) w->Draw(out, view);
    }
    d->Draw(out);
  }
  if (!lifted)
    for (WorldDrawable* w : sortedWorld_)
      if (w->overInterface) w->Draw(out, view);
}

void EmitSprite(RenderList& out, const WorldView& view, const glm::mat4& m, const Sprite& sprite,
                Rgba tint, BlendMode blend, Float2 size) {
  if (tint.a <= 0.0f) return;
  const Float2 lo = -sprite.pivot * size;
  const Float2 hi = lo + size;
  const Float3 local[4] = {Float3(lo.x, hi.y, 0), Float3(hi.x, hi.y, 0), Float3(hi.x, lo.y, 0),
                           Float3(lo.x, lo.y, 0)};
  Float2 pos[4];
  for (int i = 0; i < 4; ++i)
    pos[i] = view.ToScreen(Float3(m * glm::vec4(local[i], 1.0f)));
  const Float2 uv[4] = {Float2(sprite.uv0.x, sprite.uv0.y), Float2(sprite.uv1.x, sprite.uv0.y),
                        Float2(sprite.uv1.x, sprite.uv1.y), Float2(sprite.uv0.x, sprite.uv1.y)};
  out.AddQuad(pos, uv, tint, blend);
}

void SpriteRenderer::Draw(RenderList& out, const WorldView& view) {
  if (!sprite) return;
  Float2 s = size.x != 0.0f || size.y != 0.0f ? size : sprite->WorldSize();
  glm::mat4 m = transform().localToWorldMatrix();
  if (flipX)
    m = m * glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0),
                      glm::vec4(0, 0, 0, 1));
  EmitSprite(out, view, m, *sprite, color, blend, s);
}
