// A sprite drawn as a projected quad: its corners, turned with its object, are seen in
// perspective from in front of `pivot`, so a piece tilting about a board axis shows one edge
// coming nearer and growing and the other going away and shrinking, not merely squashing.
//
// The cells a piece carries are drawn by the piece, as one plate: they are quads in an array of
// the piece's own sprite (`plate`), not objects, each placed at its offset in the piece's space
// and drawn before the piece itself, in the order they were carried, seen from the same eye. A
// tilted piece thus never sinks under the flat cells around it nor splits by depth across its
// own cells, and a frame walks the pieces, not their cells.
#pragma once

#include <vector>

#include "engine/Renderer.h"
#include "engine/Sprite.h"

// One quad of a plate: a picture cell or a sign icon, at `offset` in its host's own space.
// Nothing is drawn while it has no sprite or is clear.
struct DepthQuad {
  const Sprite* sprite = nullptr;
  Rgba color{1.0f};
  Float2 size{1.0f};
  Float3 offset{0.0f};
};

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

  // Makes room for `n` carried quads. The board and the signs hold on to the quads they carry,
  // so the plate never grows past the room made for it: Carry refuses a quad once it is full.
  void ReservePlate(size_t n);
  // Adds `q` to the plate; answers where it now lives, or none when the plate is full.
  DepthQuad* Carry(const DepthQuad& q);
  const std::vector<DepthQuad>& plate() const { return plate_; }

  void Draw(RenderList& out, const WorldView& view) override;

 private:
  void DrawQuad(RenderList& out, const WorldView& view, const glm::mat4& m, Float3 eye,
                const Sprite& s, Float2 lo, Float2 hi, Rgba tint) const;
  std::vector<DepthQuad> plate_;
};
