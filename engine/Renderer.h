// Turns the visible objects of a frame into one batched RenderList: world drawables through the
// main camera first (farther z first, then sorting order), then screen overlays (canvases) by
// their sorting order. Drawables register themselves while enabled, so a frame never searches
// the hierarchy.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/RenderList.h"

class Camera;

// Maps world points to RenderList pixels for one camera.
struct WorldView {
  Float2 center{0.0f};
  float pixelsPerUnit = 1.0f;
  Float2 screenSize{0.0f};
  Float2 ToScreen(Float3 world) const {
    return Float2((world.x - center.x) * pixelsPerUnit + screenSize.x * 0.5f,
                  screenSize.y * 0.5f - (world.y - center.y) * pixelsPerUnit);
  }
};

class WorldDrawable : public Component {
 public:
  int sortingOrder = 0;
  // Drawn through the main camera but over the screens' canvases (those up to
  // kOverInterfaceOrder), for effects that follow the finger across the interface.
  bool overInterface = false;
  void OnEnable() override;
  void OnDisable() override;
  virtual void Draw(RenderList& out, const WorldView& view) = 0;
  float SortDepth() const { return transform().position().z; }

 private:
  friend class Renderer;
  uint64_t drawOrder_ = 0;  // when it was enabled: the last tie-break
  float depth_ = 0.0f;      // SortDepth() of the frame being built
};

class OverlayDrawable : public Component {
 public:
  int sortingOrder = 0;
  void OnEnable() override;
  void OnDisable() override;
  virtual void Draw(RenderList& out) = 0;

 private:
  friend class Renderer;
  uint64_t drawOrder_ = 0;
};

class Renderer {
 public:
  static constexpr int kOverInterfaceOrder = 5000;
  static Renderer& Get();
  void Add(WorldDrawable* d);
  void Remove(WorldDrawable* d);
  void Add(OverlayDrawable* d);
  void Remove(OverlayDrawable* d);

  void BuildFrame(RenderList& out);
  // Full-screen passes registered by effects run last, over everything (the quality settings
  // turn them on and off).
  size_t worldCount() const { return world_.size(); }

 private:
  std::vector<WorldDrawable*> world_;
  std::vector<OverlayDrawable*> overlays_;
  std::vector<WorldDrawable*> sortedWorld_;
  std::vector<OverlayDrawable*> sortedOverlays_;
};

// Emits a sprite quad: `corners` are the local corners of the sprite rectangle, transformed by
// `m` and projected by `view`.
struct Sprite;
void EmitSprite(RenderList& out, const WorldView& view, const glm::mat4& m, const Sprite& sprite,
                Rgba tint, BlendMode blend, Float2 size);
