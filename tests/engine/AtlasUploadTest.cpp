// The atlas goes to the texture a row range at a time: only rows that were written are sent (the
// unused rows between the sprites and the glyphs never), and every pixel a frame samples is on
// the texture as the atlas holds it, from a new texture's first frame on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {

// A backend that keeps the texture as the uploads leave it: rows never sent hold a pattern no
// picture has, so a quad that samples one shows up.
class TextureMirror : public NullBackend {
 public:
  using NullBackend::NullBackend;
  std::vector<std::pair<int, int>> uploads;
  int wrongQuads = 0;

  void UploadAtlas(const Image& atlas, int top, int bottom) override {
    NullBackend::UploadAtlas(atlas, top, bottom);
    if (texture_.empty()) texture_.assign(atlas.rgba.size(), 0xA5);
    uploads.emplace_back(top, bottom);
    const size_t row = static_cast<size_t>(atlas.width) * 4;
    std::memcpy(texture_.data() + top * row, atlas.rgba.data() + top * row,
                (bottom - top + 1) * row);
  }

  void Draw(const RenderList& list) override {
    NullBackend::Draw(list);
    const Image& atlas = Resources::Atlas().image();
    const float size = static_cast<float>(atlas.width);
    for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
      float u0 = 1, v0 = 1, u1 = 0, v1 = 0;
      for (size_t k = i; k < i + 4; ++k) {
        u0 = std::min(u0, list.vertices[k].uv.x);
        v0 = std::min(v0, list.vertices[k].uv.y);
        u1 = std::max(u1, list.vertices[k].uv.x);
        v1 = std::max(v1, list.vertices[k].uv.y);
      }
      // Linear filtering reaches half a pixel past the rectangle.
      const int x0 = std::max(0, static_cast<int>(std::floor(u0 * size - 0.5f)));
      const int x1 = std::min(atlas.width - 1, static_cast<int>(std::floor(u1 * size + 0.5f)));
      const int y0 = std::max(0, static_cast<int>(std::floor(v0 * size - 0.5f)));
      const int y1 = std::min(atlas.height - 1, static_cast<int>(std::floor(v1 * size + 0.5f)));
      bool same = true;
      for (int y = y0; y <= y1 && same; ++y) {
        const size_t at = (static_cast<size_t>(y) * atlas.width + x0) * 4;
        same = std::memcmp(texture_.data() + at, atlas.rgba.data() + at,
                           static_cast<size_t>(x1 - x0 + 1) * 4) == 0;
      }
      wrongQuads += !same;
    }
  }

 private:
  std::vector<uint8_t> texture_;
};

std::unique_ptr<NullBackend> MakeMirror(const std::string& folder, Int2 screen) {
  return std::make_unique<TextureMirror>(folder, screen);
}

TEST(AtlasUploadTest, FramesSampleOnlySentRowsAndTheUnusedRowsAreNeverSent) {
  Harness h(1234, Int2(1080, 2160), MakeMirror);
  auto& mirror = static_cast<TextureMirror&>(h.backend());
  const int spriteRows = Resources::Atlas().spriteRows();
  ASSERT_GT(spriteRows, 100);
  ASSERT_LE(spriteRows, SpriteAtlas::kGlyphRegionTop);
  for (const char* scene : {"Start", "Library", "DrawBank", "Draw"}) {
    SCOPED_TRACE(scene);
    h.Load(scene);
    h.Frames(3);
    EXPECT_EQ(mirror.wrongQuads, 0) << "a quad sampled rows the texture does not hold as drawn";
  }
  ASSERT_FALSE(mirror.uploads.empty());
  EXPECT_EQ(mirror.uploads.front(), std::make_pair(0, spriteRows - 1))
      << "the first upload is the sprites' rows, all of them";
  for (const auto& [top, bottom] : mirror.uploads) {
    EXPECT_LE(top, bottom);
    EXPECT_TRUE(bottom < spriteRows || top >= SpriteAtlas::kGlyphRegionTop)
        << "rows " << top << " to " << bottom << " reach into the unused rows";
  }
}

}  // namespace
