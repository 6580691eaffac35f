// What one frame draws: batched textured triangles from the one atlas, in screen pixels
// (origin top-left, y down, as backends expect). The engine fills it; a backend draws it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"

// Laid out exactly like SDL_Vertex (two floats, four bytes of colour, two floats), so a backend
// can hand the array to the renderer without copying.
struct Vertex {
  Float2 position;
  uint8_t r, g, b, a;
  Float2 uv;
};
static_assert(sizeof(Vertex) == 20, "Vertex must match the backend's vertex layout");

// Opaque writes its colour over whatever is there, without reading it: for a backdrop that
// covers everything under it, which then costs the renderer no blending.
enum class BlendMode : uint8_t { Alpha, Additive, Opaque };

struct DrawBatch {
  BlendMode blend = BlendMode::Alpha;
  int vertexStart = 0;
  int vertexCount = 0;
  int indexStart = 0;
  int indexCount = 0;  // indices are relative to vertexStart
};

// Work on the finished frame's pixels that the engine asks of the platform: the frame is drawn
// into an offscreen picture first, these steps run on it, and the result goes to the screen.
// The engine only says what it wants; the platform does the pixels.
struct GlowPost {
  bool on = false;
  // How much of the blurred bright light is added back; above 1 adds it more than once.
  float intensity = 0.0f;
  // The light's tint (white leaves the frame's own colours).
  Rgba color{1.0f};
  // The bright pass works on a picture this many times smaller, which also softens it.
  int downscale = 4;
  int blurPasses = 3;

  // Several sources may ask for light in one frame (a steady glow and a pulse on top): their
  // intensities add and the colour is their blend, weighted by intensity.
  void Add(float amount, Rgba tint) {
    if (amount <= 0.0f) return;
    const float total = (on ? intensity : 0.0f) + amount;
    color = on ? (color * intensity + tint * amount) / total : tint;
    color.a = 1.0f;
    intensity = total;
    on = true;
  }
  bool operator==(const GlowPost&) const = default;
};

// The printer look: the frame redrawn as a grid of tiles of tileSize pixels, each one colour
// cut down to colorLevel steps per channel, seen through a tile pattern chosen by displayMode
// (0 rounded beads, 1 round halftone dots, 2 red, green and blue stripes).
struct PrinterPost {
  bool on = false;
  int tileSize = 10;
  int displayMode = 0;
  int colorLevel = 6;
  // How much the tiles cover the frame: 1 shows tiles only; less lets the sharp frame show
  // through, so small text stays readable under the tile grid.
  float cover = 1.0f;
  // The look lies on the frame's first indices only, up to this one: the world and the screens'
  // backdrops. What comes after (cards, buttons, labels) is drawn sharp over the printed
  // picture, so every text reads at every quality. -1 prints the whole frame.
  int printedIndexEnd = -1;
  bool operator==(const PrinterPost&) const = default;
};

struct PostProcess {
  GlowPost glow;
  PrinterPost printer;
  bool any() const { return glow.on || printer.on; }
  bool operator==(const PostProcess&) const = default;
};

class RenderList {
 public:
  Rgba clearColor{0, 0, 0, 1};
  PostProcess post;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;

  // Keeps the capacity, so a steady frame allocates nothing.
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
    post = PostProcess();
  }
  // Whether two frames draw exactly the same: the same triangles through the same glow and
  // printer settings (a still drawing under a pulsing glow is a changing frame).
  bool SameDrawing(const RenderList& other) const;
  // The same, but for the glow's strength and colour: the picture under the light is the same.
  bool SameUnderTheGlow(const RenderList& other) const;
  // Four corners in order (top-left, top-right, bottom-right, bottom-left) with their UVs.
  void AddQuad(const Float2 pos[4], const Float2 uv[4], Rgba color, BlendMode blend);
  // Appends a quad whose six indices (two triangles) still follow the same batch rules; the
  // returned pointer addresses its four vertices for modifiers that rewrite geometry.
  Vertex* AddQuadRaw(BlendMode blend);

 private:
  DrawBatch& BatchFor(BlendMode blend);
};

inline uint8_t ColorByte(float v) {
  v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
  return static_cast<uint8_t>(v * 255.0f + 0.5f);
}
