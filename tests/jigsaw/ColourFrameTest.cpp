// The colour-class board's picture, pinned: a seeded board mid-game (two squares laid, the
// incomplete pieces wobbling) is drawn into one frame and every vertex, index and batch of it is
// compared with the frame the board drew when each cell was an object of its own. Changing how
// the pieces carry their cells must leave every pixel and every depth where it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "engine/RenderList.h"
#include "engine/Renderer.h"
#include "tests/jigsaw/ColourTestSupport.h"

using namespace colourtest;

namespace {

// FNV-1a over raw bytes: the vertices carry no padding (20 bytes each, asserted by the engine).
struct Digest {
  uint64_t h = 1469598103934665603ull;
  void Add(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i)
      h = (h ^ b[i]) * 1099511628211ull;
  }
};

uint64_t FrameDigest(const RenderList& frame) {
  Digest d;
  d.Add(frame.vertices.data(), frame.vertices.size() * sizeof(Vertex));
  d.Add(frame.indices.data(), frame.indices.size() * sizeof(int));
  for (const DrawBatch& b : frame.batches) {
    const int fields[5] = {static_cast<int>(b.blend), b.vertexStart, b.vertexCount, b.indexStart,
                           b.indexCount};
    d.Add(fields, sizeof fields);
  }
  return d.h;
}

void Lay(Harness& h, Float2 from, Float2 to) {
  h.PointerDown(h.WorldToScreen(from));
  h.PointerMove(h.WorldToScreen((from + to) * 0.5f));
  h.PointerMove(h.WorldToScreen(to));
  h.PointerUp();
  h.Frames(3);
}

}  // namespace

TEST(ColourFrame, AWobblingBoardDrawsTheSameQuadsAsWhenEveryCellWasAnObject) {
  Harness h;
  OpenPuzzle(h);
  h.Tap("OpAdd");
  h.Tap("ShapeSquare");
  h.Tap("LumPlus");
  h.Tap("SatMinus");
  Lay(h, {3, 3}, {7, 7});
  Lay(h, {11, 11}, {13, 13});
  h.Frames(45);
  ASSERT_EQ(Board().releases, 2) << "both squares were laid";
  RenderList frame;
  Renderer::Get().BuildFrame(frame);
  // Recorded from the board built of one object per cell, on this seed and this screen. The
  // digest takes in the texture coordinates, so it was recorded again when the atlas's packing
  // moved the sprites (the counts and the batch stayed as they were).
  EXPECT_EQ(frame.vertices.size(), 4264u);
  EXPECT_EQ(frame.indices.size(), 6396u);
  EXPECT_EQ(frame.batches.size(), 1u);
  EXPECT_EQ(FrameDigest(frame), 18285721143620486427u);
}
