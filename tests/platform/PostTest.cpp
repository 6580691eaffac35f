// The frame's post-processing drawn by the SDL software renderer: the glow bleeds light around
// bright things only, and the printer look turns the frame into flat tiles of a few colours.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "engine/RenderList.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/support/Scratch.h"

namespace {

constexpr int kSize = 256;

SdlBackendOptions Headless() {
  SdlBackendOptions o;
  o.headless = true;
  o.windowSize = Int2(kSize, kSize);
  o.fontFolderOverride = std::string(TESSERA_BINARY_DIR) + "/fonts/";
  o.dataFolderOverride = ScratchName("tessera-post-data");
  return o;
}

void AddRect(RenderList& list, float x0, float y0, float x1, float y1, Rgba tint) {
  const Float2 pos[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const Float2 uv[4] = {Float2(0.5f), Float2(0.5f), Float2(0.5f), Float2(0.5f)};
  list.AddQuad(pos, uv, tint, BlendMode::Alpha);
}

const uint8_t* Pixel(const Image& f, int x, int y) {
  return &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
}

// The summed red, green and blue of the pixels in [x0, x1) x [y0, y1).
long Sum(const Image& f, int x0, int y0, int x1, int y1) {
  long s = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      s += Pixel(f, x, y)[0] + Pixel(f, x, y)[1] + Pixel(f, x, y)[2];
  return s;
}

// A band a few pixels wide just outside the square [x0, x1) x [y0, y1): where glow shows.
long Ring(const Image& f, int x0, int y0, int x1, int y1, int gap, int width) {
  return Sum(f, x0 - gap - width, y0 - gap - width, x1 + gap + width, y1 + gap + width) -
         Sum(f, x0 - gap, y0 - gap, x1 + gap, y1 + gap);
}

class PostTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend.Ready());
    Image atlas(4, 4);
    atlas.Fill(Rgba(1));
    backend.UploadAtlas(atlas, 0, 3);
  }
  Image Draw(const RenderList& list) {
    backend.Draw(list);
    Image frame;
    EXPECT_TRUE(backend.ReadFrame(frame));
    return frame;
  }
  SdlBackend backend{Headless()};
};

TEST_F(PostTest, GlowBleedsLightAroundBrightThingsAndLeavesDimOnesAlone) {
  RenderList list;
  list.clearColor = Rgba(0.08f, 0.06f, 0.12f, 1.0f);
  AddRect(list, 40, 108, 80, 148, Rgba(1.0f, 0.96f, 0.9f, 1.0f));     // bright cream
  AddRect(list, 170, 108, 210, 148, Rgba(0.3f, 0.28f, 0.35f, 1.0f));  // dim violet

  const Image plain = Draw(list);
  list.post.glow.on = true;
  list.post.glow.intensity = 1.0f;
  const Image glowing = Draw(list);

  const long brightPlain = Ring(plain, 40, 108, 80, 148, 2, 10);
  const long brightGlow = Ring(glowing, 40, 108, 80, 148, 2, 10);
  const long dimPlain = Ring(plain, 170, 108, 210, 148, 2, 10);
  const long dimGlow = Ring(glowing, 170, 108, 210, 148, 2, 10);
  // Around the bright square the light at least doubles what the backdrop had...
  EXPECT_GT(brightGlow, brightPlain * 2);
  // ...around the dim one it stays within a few percent: the bright pass drops mid tones.
  EXPECT_LT(dimGlow, dimPlain * 106 / 100);
  // Far from both nothing changes.
  EXPECT_EQ(Sum(glowing, 110, 0, 140, 30), Sum(plain, 110, 0, 140, 30));

  // A colour on the light tints it: a cyan glow adds no red around the bright square.
  list.post.glow.color = Rgba(0.0f, 1.0f, 1.0f, 1.0f);
  const Image cyan = Draw(list);
  EXPECT_LE(Pixel(cyan, 36, 128)[0], Pixel(plain, 36, 128)[0] + 1);
  EXPECT_GT(Pixel(cyan, 36, 128)[1], Pixel(plain, 36, 128)[1] + 10);
}

TEST_F(PostTest, PrinterTurnsTheFrameIntoTilesOfFewColours) {
  RenderList list;
  list.clearColor = Rgba(0, 0, 0, 1);
  // A smooth red ramp, one-pixel columns.
  for (int x = 0; x < kSize; ++x)
    AddRect(list, static_cast<float>(x), 0, x + 1.0f, kSize, Rgba(x / 255.0f, 0.2f, 0.6f, 1));
  list.post.printer.on = true;
  list.post.printer.tileSize = 8;
  list.post.printer.displayMode = 1;  // round dots: a tile's middle lets everything through
  list.post.printer.colorLevel = 3;
  const Image printed = Draw(list);

  std::set<int> reds;
  for (int ty = 0; ty < kSize / 8; ++ty) {
    for (int tx = 0; tx < kSize / 8; ++tx) {
      const int cx = tx * 8 + 4, cy = ty * 8 + 4;
      const uint8_t* c = Pixel(printed, cx, cy);
      reds.insert(c[0]);
      // One colour across the middle of the tile, and the paper dark at its corner.
      EXPECT_EQ(Pixel(printed, cx - 1, cy - 1)[0], c[0]);
      EXPECT_LT(Pixel(printed, tx * 8, ty * 8)[0], c[0] / 3 + 2);
    }
  }
  // Three steps of red: none, half, full.
  ASSERT_EQ(reds.size(), 3u);
  EXPECT_EQ(*reds.begin(), 0);
  EXPECT_NEAR(*std::next(reds.begin()), 128, 1);
  EXPECT_EQ(*reds.rbegin(), 255);

  // Without the printer the ramp keeps every step.
  list.post.printer.on = false;
  const Image plain = Draw(list);
  std::set<int> plainReds;
  for (int x = 0; x < kSize; ++x)
    plainReds.insert(Pixel(plain, x, 10)[0]);
  EXPECT_GT(plainReds.size(), 200u);
}

}  // namespace
