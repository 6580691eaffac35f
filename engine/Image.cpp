/*
 * Reads and writes single pixels, converting between bytes and floats from 0 to 1; Blend and Fill
 * go through Set, so its clamping and bounds check cover them.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

static uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void Image::Set(int x, int y, Rgba c) {
  if (!Contains(x, y)) return;
  uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Image::Blend(int x, int y, Rgba c) {
  if (!Contains(x, y)) return;
  Rgba d = Get(x, y);
  float a = c.a + d.a * (1.0f - c.a);
  if (a <= 0.0f) {
    Set(x, y, Rgba(0));
    return;
  }
  // Dividing by the joint opacity gives back plain colour: 0.5 over 0.5 makes a = 0.75, with
  // weights 2/3 and 1/3.
  Float3 rgb = (Float3(c) * c.a + Float3(d) * d.a * (1.0f - c.a)) / a;
  Set(x, y, Rgba(rgb, a));
}

Rgba Image::Get(int x, int y) const {
  if (!Contains(x, y)) return Rgba(0);
  const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return Rgba(p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f);
}

void Image::Fill(Rgba c) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      Set(x, y, c);
}
