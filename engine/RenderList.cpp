#include "engine/RenderList.h"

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
