#include "engine/RenderList.h"

#include <cstring>

bool RenderList::SameDrawing(const RenderList& o) const {
  return post.glow == o.post.glow && SameUnderTheGlow(o);
}

bool RenderList::SameUnderTheGlow(const RenderList& o) const {
  if (clearColor != o.clearColor || !(post.printer == o.post.printer) ||
      vertices.size() != o.vertices.size() || indices.size() != o.indices.size() ||
      batches.size() != o.batches.size())
    return false;
  for (size_t i = 0; i < batches.size(); ++i) {
    const DrawBatch &a = batches[i], &b = o.batches[i];
    if (a.blend != b.blend || a.vertexStart != b.vertexStart || a.vertexCount != b.vertexCount ||
        a.indexStart != b.indexStart || a.indexCount != b.indexCount)
      return false;
  }
  // Vertex has no padding (its size is checked against the backend's layout), so the bytes
  // say it all.
  return std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(Vertex)) == 0 &&
         std::memcmp(indices.data(), o.indices.data(), indices.size() * sizeof(int)) == 0;
}

DrawBatch& RenderList::BatchFor(BlendMode blend) {
  if (batches.empty() || batches.back().blend != blend) {
    DrawBatch b;
    b.blend = blend;
    b.vertexStart = static_cast<int>(vertices.size());
    b.indexStart = static_cast<int>(indices.size());
    batches.push_back(b);
  }
  return batches.back();
}

Vertex* RenderList::AddQuadRaw(BlendMode blend) {
  DrawBatch& b = BatchFor(blend);
  const int base = b.vertexCount;
  vertices.resize(vertices.size() + 4);
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int k : kOrder)
    indices.push_back(base + k);
  b.vertexCount += 4;
  b.indexCount += 6;
  return &vertices[vertices.size() - 4];
}

void RenderList::AddQuad(const Float2 pos[4], const Float2 uv[4], Rgba color, BlendMode blend) {
  Vertex* v = AddQuadRaw(blend);
  const uint8_t r = ColorByte(color.r), g = ColorByte(color.g), bl = ColorByte(color.b),
                a = ColorByte(color.a);
  for (int i = 0; i < 4; ++i)
    v[i] = Vertex{pos[i], r, g, bl, a, uv[i]};
}
