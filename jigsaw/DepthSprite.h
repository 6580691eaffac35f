// A sprite drawn as a projected quad: its corners, turned with its object, are seen in
// perspective from in front of `pivot`, so a piece tilting about a board axis shows one edge
// coming nearer and growing and the other going away and shrinking, not merely squashing.
//
// The cells a piece carries are drawn by the piece, as one plate: a sprite hung under another
// (HangUnder) leaves the frame's drawing order and is drawn by its host, before the host
// itself, in the order it was hung. A tilted piece thus never sinks under the flat cells
// around it nor splits by depth across its own cells.
#pragma once

#include <vector>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

class DepthSprite : public WorldDrawable {
 public:
  const Sprite* sprite = nullptr;
  Rgba color{1.0f};
  Float2 size{1.0f};
  // The point the eye looks at the quad from; none draws it flat, as any sprite.
  Transform* pivot = nullptr;
  // Bars drawn over everything else of the sprite (local centre x, y and size w, h), in
  // `rimColor`: a piece's outline along the edges of its cells.
  std::vector<glm::vec4> rims;
  const Sprite* rimSprite = nullptr;
  Rgba rimColor{1.0f};
  // A soft light edge drawn under the bars, a little wider, so a dark outline still reads on
  // dark cells; none while clear.
  Rgba rimHalo{0.0f};
  static constexpr float kHaloWidth = 0.035f;
  // Distance of the eye from the board, in world units: nearer gives a stronger depth.
  static constexpr float kEyeDistance = 5.0f;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Draw(RenderList& out, const WorldView& view) override;
  // Hands this sprite's drawing to `host`.
  void HangUnder(DepthSprite& host);
  DepthSprite* host() const { return host_; }

 private:
  void DrawSelf(RenderList& out, const WorldView& view) const;
  void DrawQuad(RenderList& out, const WorldView& view, const glm::mat4& m, const Sprite& s,
                Float2 lo, Float2 hi, Rgba tint) const;
  DepthSprite* host_ = nullptr;
  std::vector<DepthSprite*> guests_;
};
