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

enum class BlendMode : uint8_t { Alpha, Additive };

struct DrawBatch {
  BlendMode blend = BlendMode::Alpha;
  int vertexStart = 0;
  int vertexCount = 0;
  int indexStart = 0;
  int indexCount = 0;  // indices are relative to vertexStart
};

class RenderList {
 public:
  Rgba clearColor{0, 0, 0, 1};
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;

  // Keeps the capacity, so a steady frame allocates nothing.
  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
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
