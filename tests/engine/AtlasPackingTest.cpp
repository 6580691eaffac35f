// The sprite atlas's packing: no two pictures (gutters included) ever share a pixel, every picture
// reads back exactly as drawn with its gutter repeating its edge, and the game's own content
// fills the rows that are sent to the texture tightly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/Random.h"

namespace {

struct Rect {
  int left, top, right, bottom;  // half-open, gutter included
};

Rect WithGutter(const Sprite& s) {
  return {s.x - 1, s.y - 1, s.x + s.w + 1, s.y + s.h + 1};
}

// Every sprite inside the sprite region's used rows, under the skyline, and apart from the rest.
void ExpectApartAndInside(const SpriteAtlas& atlas) {
  const auto& sprites = atlas.sprites();
  for (size_t i = 0; i < sprites.size(); ++i) {
    const Sprite& s = *sprites[i];
    const Rect a = WithGutter(s);
    EXPECT_TRUE(a.left >= 1 && a.top >= 1 && a.right <= atlas.image().width &&
                a.bottom <= atlas.spriteRows() &&
                atlas.spriteRows() <= SpriteAtlas::kGlyphRegionTop)
        << s.name << " lies outside the sprite rows";
    for (const SpriteAtlas::Span& span : atlas.skyline()) {
      if (span.x < a.right && span.x + span.width > a.left) {
        EXPECT_LE(a.bottom, span.y) << s.name << " reaches below the skyline at column " << span.x;
      }
    }
    for (size_t j = i + 1; j < sprites.size(); ++j) {
      const Rect b = WithGutter(*sprites[j]);
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << s.name << " overlaps " << sprites[j]->name;
    }
  }
}

// The picture's pixel for an atlas pixel at (x, y) of the sprite, edges repeated outside.
const uint8_t* Expected(const Image& picture, int x, int y) {
  x = std::clamp(x, 0, picture.width - 1);
  y = std::clamp(y, 0, picture.height - 1);
  return &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
}

TEST(AtlasPackingTest, PicturesNeverOverlapAndReadBackAsDrawnWithTheirGutters) {
  // Pictures of every shape in a shuffled order (tall after short, strips, single pixels), each
  // pixel telling its picture and place apart, added one after another to one atlas.
  Random::Seed(77);
  SpriteAtlas atlas;
  std::vector<Image> pictures;
  for (int i = 0; i < 320; ++i) {
    const int w = i % 23 == 0 ? 1 : 1 + Random::Range(0, 120);
    const int h = i % 29 == 0 ? 1 : 1 + Random::Range(0, i % 5 == 0 ? 150 : 40);
    Image picture(w, h);
    for (size_t k = 0; k < picture.rgba.size(); ++k)
      picture.rgba[k] = static_cast<uint8_t>((k * 2654435761u + i * 40503u) >> 7);
    atlas.Add("picture " + std::to_string(i), picture);
    pictures.push_back(std::move(picture));
  }
  ASSERT_EQ(atlas.sprites().size(), pictures.size() + 1);  // and the white block
  ExpectApartAndInside(atlas);
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Sprite& s = *atlas.sprites()[i + 1];
    const Image& picture = pictures[i];
    ASSERT_EQ(s.w, picture.width);
    ASSERT_EQ(s.h, picture.height);
    int wrong = 0;
    for (int y = -1; y <= s.h; ++y)
      for (int x = -1; x <= s.w; ++x) {
        const uint8_t* got =
            &atlas.image().rgba[(static_cast<size_t>(s.y + y) * atlas.image().width + s.x + x) * 4];
        wrong += std::memcmp(got, Expected(picture, x, y), 4) != 0;
      }
    EXPECT_EQ(wrong, 0) << s.name << " does not read back as drawn";
  }
}

TEST(AtlasPackingTest, TheContentIsPackedApartAndFillsTheRowsItSends) {
  SpriteAtlas atlas;
  std::vector<AudioClip> clips;
  MakeContent(atlas, clips);
  ExpectApartAndInside(atlas);
  // Every row above spriteRows() is sent to the texture at start-up; the pictures and their
  // gutters cover most of them (one shelf after another covered 58 %).
  long covered = 0;
  for (const auto& s : atlas.sprites())
    covered += static_cast<long>(s->w + 2) * (s->h + 2);
  const long sent = static_cast<long>(atlas.spriteRows()) * atlas.image().width;
  EXPECT_GE(covered * 100, sent * 82) << covered << " of " << sent << " pixels sent are pictures";
}

}  // namespace
