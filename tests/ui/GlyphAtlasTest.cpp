// The glyph region of the atlas filling up: labels drawn earlier in a frame never end up
// pointing at another glyph's pixels, and the region is repacked between frames.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GlyphCache.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "tests/support/Harness.h"
#include "tests/ui/UiTestSupport.h"

namespace {

// Null glyphs that carry their own code point in their top-left pixel, and a draw that reads
// back, for every quad, which glyph the atlas holds where the quad points.
class MarkedGlyphs : public NullBackend {
 public:
  using NullBackend::NullBackend;
  std::vector<std::vector<uint32_t>> frames;  // the glyphs each drawn frame shows, in order

  bool RenderGlyph(FontFace face, int size, uint32_t cp, GlyphBitmap& out) override {
    if (!NullBackend::RenderGlyph(face, size, cp, out)) return false;
    if (out.image.width > 0)
      out.image.Set(0, 0,
                    Rgba((cp & 0xFF) / 255.0f, ((cp >> 8) & 0xFF) / 255.0f,
                         ((cp >> 16) & 0xFF) / 255.0f, 1.0f));
    return true;
  }
  void Draw(const RenderList& list) override {
    NullBackend::Draw(list);
    const Image& atlas = Resources::Atlas().image();
    std::vector<uint32_t>& shown = frames.emplace_back();
    for (size_t i = 0; i + 3 < list.vertices.size(); i += 4) {
      const Float2 uv = list.vertices[i].uv;  // the quad's top-left corner
      const int x = static_cast<int>(std::lround(uv.x * atlas.width));
      const int y = static_cast<int>(std::lround(uv.y * atlas.width));
      const uint8_t* p = &atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4];
      shown.push_back(p[0] | (p[1] << 8) | (p[2] << 16));
    }
  }
};

std::unique_ptr<NullBackend> MakeMarked(const std::string& folder, Int2 screen) {
  return std::make_unique<MarkedGlyphs>(folder, screen);
}

// Whether `shown` is `meant` with some glyphs left out (a glyph that waits for the repack
// shows no ink) and none changed.
bool ShowsOnlyMeantGlyphs(const std::vector<uint32_t>& shown, const std::vector<uint32_t>& meant) {
  size_t j = 0;
  for (uint32_t cp : shown) {
    while (j < meant.size() && meant[j] != cp)
      ++j;
    if (j == meant.size()) return false;
    ++j;
  }
  return true;
}

TEST(GlyphAtlas, AFullRegionIsRepackedBetweenFramesWithoutAWrongGlyph) {
  Harness h(1, Int2(1080, 2160), MakeMarked);
  auto& backend = static_cast<MarkedGlyphs&>(h.backend());
  // At 200 px a null CJK glyph takes 162 x 162 pixels of the 2048 x 1024 region: 72 fit. Three
  // labels of 20 distinct glyphs fit; changing two of them for 40 new glyphs does not, and the
  // first label, drawn before them and unchanged, must keep showing its own glyphs.
  std::vector<UI::Text*> labels;
  SceneManager::Get().Register("Glyphs", [&](Scene& s) {
    GameObject& canvas = uitest::MakeCanvas(s);
    for (int i = 0; i < 3; ++i) {
      auto& t =
          uitest::MakeWidget(s, canvas, "Label" + std::to_string(i), UI::Rect(0, 0, 1080, 2160))
              .AddComponent<UI::Text>();
      t.fontSize = 200;
      labels.push_back(&t);
    }
  });
  h.Load("Glyphs");
  std::vector<uint32_t> meant;
  auto Show = [&](uint32_t first) {
    meant.clear();
    for (int i = 0; i < 3; ++i) {
      std::string text;
      for (int k = 0; k < 20; ++k) {
        const uint32_t cp = i == 0 ? 0x4E00 + k : first + i * 20 + k;
        UI::Utf8::Append(text, cp);
        meant.push_back(cp);
      }
      labels[i]->text = text;
    }
  };

  for (uint32_t first : {0x4E00u, 0x4F00u, 0x5000u, 0x4E00u}) {
    SCOPED_TRACE(first);
    Show(first);
    backend.frames.clear();
    const int generation = GlyphCache::Get().generation();
    h.Frames(3);
    if (first != 0x4E00u) {
      EXPECT_NE(GlyphCache::Get().generation(), generation) << "the region filled up";
    }
    ASSERT_EQ(backend.frames.size(), 3u);
    for (const auto& frame : backend.frames)
      EXPECT_TRUE(ShowsOnlyMeantGlyphs(frame, meant)) << "a frame shows a glyph it should not";
    EXPECT_EQ(backend.frames.back(), meant) << "after the repack every glyph shows";
  }
}

}  // namespace
