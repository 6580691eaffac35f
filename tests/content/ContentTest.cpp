// Checks the content the game ships with: every named sprite and clip exists exactly once, the
// pictures tint and stretch correctly, the sounds are clean, and all of it repeats exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "content/Content.h"
#include "content/ContentArt.h"
#include "content/ContentSounds.h"
#include "engine/Resources.h"

namespace {

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadContent(); }

  // The RGBA bytes of pixel (x, y) of a sprite, y down from its top row.
  static const uint8_t* Pixel(const SpriteAtlas& atlas, const Sprite& s, int x, int y) {
    const Image& image = atlas.image();
    return &image.rgba[(static_cast<size_t>(s.y + y) * image.width + s.x + x) * 4];
  }
};

bool IsMulticolour(std::string_view name) {
  return std::find(art::kMulticolour.begin(), art::kMulticolour.end(), name) !=
         art::kMulticolour.end();
}

TEST_F(ContentTest, EveryNameExistsExactlyOnceAndLoadingAgainAddsNothing) {
  EXPECT_EQ(std::set<std::string>(art::kAll.begin(), art::kAll.end()).size(), art::kAll.size())
      << "two sprite constants share one name";
  EXPECT_EQ(std::set<std::string>(sfx::kAll.begin(), sfx::kAll.end()).size(), sfx::kAll.size())
      << "two clip constants share one name";

  std::map<std::string, int> inAtlas;
  for (const auto& s : Resources::Atlas().sprites())
    ++inAtlas[s->name];
  for (const char* name : art::kAll)
    EXPECT_EQ(inAtlas[name], 1) << name;
  for (const char* name : sfx::kAll)
    EXPECT_NE(Resources::FindClip(name), nullptr) << name;

  const size_t sprites = Resources::Atlas().sprites().size();
  const int version = Resources::Atlas().version();
  const AudioClip* click = Resources::FindClip(sfx::kClick);
  LoadContent();
  EXPECT_EQ(Resources::Atlas().sprites().size(), sprites);
  EXPECT_EQ(Resources::Atlas().version(), version);
  EXPECT_EQ(Resources::FindClip(sfx::kClick), click);
}

TEST_F(ContentTest, TintableSpritesAreGreyAndFacesThatShowATintAreWhite) {
  const SpriteAtlas& atlas = Resources::Atlas();
  for (const char* name : art::kAll) {
    if (IsMulticolour(name)) continue;
    const Sprite& s = atlas.Get(name);
    int coloured = 0;
    for (int y = 0; y < s.h; ++y)
      for (int x = 0; x < s.w; ++x) {
        const uint8_t* p = Pixel(atlas, s, x, y);
        coloured += p[0] != p[1] || p[1] != p[2];
      }
    EXPECT_EQ(coloured, 0) << name << " has coloured pixels, so a tint would not show true";
  }
  // Where these show their tint the picture must be opaque white, or the colour comes out wrong
  // (a painted cell must show exactly its palette colour).
  for (const char* name : {art::kCellPainted, art::kSwatch, art::kButton, art::kPanel, art::kPill,
                           art::kCircle, art::kIris, art::kMosaicTile}) {
    const Sprite& s = atlas.Get(name);
    const uint8_t* p = Pixel(atlas, s, s.w / 2, s.h / 2);
    EXPECT_EQ(std::min({p[0], p[1], p[2], p[3]}), 255) << name;
  }
}

TEST_F(ContentTest, NineSliceBordersFitAndTheStretchedBandsAreUniform) {
  const SpriteAtlas& atlas = Resources::Atlas();
  const std::set<std::string> stretchable = {
      art::kButton,       art::kButtonShadow, art::kPanel,       art::kShadow,
      art::kPill,         art::kTab,          art::kToast,       art::kProgressBack,
      art::kProgressFill, art::kListLine[0],  art::kListLine[1], art::kListLine[2]};
  for (const char* name : art::kAll) {
    const Sprite& s = atlas.Get(name);
    const int left = static_cast<int>(s.border.x), bottom = static_cast<int>(s.border.y);
    const int right = static_cast<int>(s.border.z), top = static_cast<int>(s.border.w);
    if (!stretchable.count(name)) {
      EXPECT_EQ(left + bottom + right + top, 0) << name << " is not meant to stretch";
      continue;
    }
    ASSERT_TRUE(left > 0 && bottom > 0 && right > 0 && top > 0) << name;
    ASSERT_LT(left + right, s.w) << name;
    ASSERT_LT(bottom + top, s.h) << name;
    // Stretching repeats the middle band, so across it every row (and down it every column) must
    // be one colour; a corner that reaches past its border would show as a smear.
    int uneven = 0;
    auto differs = [](const uint8_t* a, const uint8_t* b) {
      for (int k = 0; k < 4; ++k)
        if (std::abs(a[k] - b[k]) > 4) return true;
      return false;
    };
    for (int y = 0; y < s.h; ++y)
      for (int x = left + 1; x < s.w - right; ++x)
        uneven += differs(Pixel(atlas, s, x, y), Pixel(atlas, s, left, y));
    for (int x = 0; x < s.w; ++x)
      for (int y = top + 1; y < s.h - bottom; ++y)
        uneven += differs(Pixel(atlas, s, x, y), Pixel(atlas, s, x, top));
    EXPECT_EQ(uneven, 0) << name << " changes inside its stretched band";
  }
}

TEST_F(ContentTest, ClipsAreShortAudibleInRangeAndStartAndEndSilent) {
  for (const char* name : sfx::kAll) {
    const AudioClip& clip = Resources::GetClip(name);
    ASSERT_GT(clip.sampleRate, 0) << name;
    ASSERT_FALSE(clip.samples.empty()) << name;
    EXPECT_LT(clip.length(), 3.0f) << name;
    float peak = 0.0f;
    double energy = 0.0;
    for (float v : clip.samples) {
      peak = std::max(peak, std::abs(v));
      energy += static_cast<double>(v) * v;
    }
    EXPECT_GT(peak, 0.5f) << name;
    EXPECT_LE(peak, 0.61f) << name;
    EXPECT_GT(std::sqrt(energy / clip.samples.size()), 0.02) << name << " is nearly silent";
    // A clip that starts or stops away from zero clicks.
    EXPECT_LT(std::abs(clip.samples.front()), 0.01f) << name;
    EXPECT_LT(std::abs(clip.samples.back()), 0.01f) << name;
  }
}

TEST_F(ContentTest, DrawingAndSynthesisingAgainGivesTheSameContent) {
  // The content comes from fixed seeds only, so a second making matches the first exactly.
  SpriteAtlas fresh;
  DrawContentArt(fresh);
  const SpriteAtlas& loaded = Resources::Atlas();
  for (const char* name : art::kAll) {
    const Sprite& a = loaded.Get(name);
    const Sprite& b = fresh.Get(name);
    ASSERT_EQ(a.w, b.w) << name;
    ASSERT_EQ(a.h, b.h) << name;
    int changed = 0;
    for (int y = 0; y < a.h; ++y)
      changed +=
          !std::equal(Pixel(loaded, a, 0, y), Pixel(loaded, a, a.w, y), Pixel(fresh, b, 0, y));
    EXPECT_EQ(changed, 0) << name;
  }
  for (const AudioClip& clip : SynthesiseContentSounds())
    EXPECT_EQ(clip.samples, Resources::GetClip(clip.name).samples) << clip.name;
}

}  // namespace
