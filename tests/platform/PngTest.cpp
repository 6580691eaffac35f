// Screenshots written as PNG come back with exactly the pixels that went in.
#include "platform/sdl/Png.h"

#include <gtest/gtest.h>

#include <cstdio>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
#include "tests/support/Scratch.h"

TEST(PngTest, RoundTripsEveryChannel) {
  Image img(3, 2);
  img.Set(0, 0, Rgba(1, 0, 0, 1));
  img.Set(1, 0, Rgba(0, 1, 0, 0.5f));
  // Blue under zero alpha would come back as black if the writer multiplied colour by alpha.
  img.Set(2, 0, Rgba(0, 0, 1, 0));
  img.Set(0, 1, Rgba(0.2f, 0.4f, 0.6f, 0.8f));
  img.Set(2, 1, Rgba(1));
  // Pixel (1, 1) is never set, yet it is compared too, at the value the constructor gave it.
  const std::string path = ScratchName("tessera_png_round_trip") + ".png";
  ASSERT_TRUE(WritePng(img, path));

  int w = 0, h = 0, channels = 0;
  // The final 4 forces four bytes per pixel whatever the file holds, so data has 3 * 2 * 4 = 24
  // bytes.
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  EXPECT_EQ(std::vector<uint8_t>(data, data + w * h * 4),
            std::vector<uint8_t>(img.rgba.begin(), img.rgba.end()));
  stbi_image_free(data);
  std::remove(path.c_str());
}

TEST(PngTest, RefusesWhatCannotBeWritten) {
  Image malformed(2, 2);
  // Leaves 15 bytes where a 2 x 2 image needs 16.
  malformed.rgba.pop_back();
  const std::string ok = ScratchName("tessera_png_refused") + ".png";
  EXPECT_FALSE(WritePng(Image(), ok));
  EXPECT_FALSE(WritePng(malformed, ok));
  EXPECT_FALSE(WritePng(Image(2, 2), testing::TempDir() + "no-such-folder/shot.png"));
}
