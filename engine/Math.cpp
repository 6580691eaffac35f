// Colour conversions used by the palettes, the import message and the ambient effects.
#include "engine/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/color_space.hpp>

Float3 RgbToHsv(Float3 rgb) {
  // glm gives hue in degrees; the game works with hue, saturation and value all in 0..1.
  Float3 hsv = glm::hsvColor(rgb);
  hsv.x = hsv.x / 360.0f;
  // Keeps hue in the half-open range, so a full turn of 360 degrees becomes 0, the same red.
  if (hsv.x >= 1.0f) hsv.x -= 1.0f;
  return hsv;
}

Float3 HsvToRgb(Float3 hsv) {
  // Hue wraps either way: 1.25 becomes 0.25 and -0.25 becomes 0.75.
  float h = hsv.x - std::floor(hsv.x);
  return glm::rgbColor(Float3(h * 360.0f, hsv.y, hsv.z));
}

static int ToByte(float v) {
  // Clamping first bounds the result to 0..255, so ColorToHex's two digit lookups stay in range;
  // 0.5 gives 127.5, rounded to 128, or "80".
  return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

std::string ColorToHex(Rgba c) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (float v : {c.r, c.g, c.b, c.a}) {
    int b = ToByte(v);
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 15]);
  }
  return out;
}

bool HexToColor(std::string_view hex, Rgba& out) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha starts opaque and stays so when only six digits are given.
  float comps[4] = {0, 0, 0, 1};
  for (size_t i = 0; i < hex.size() / 2; ++i) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      char ch = hex[i * 2 + k];
      int d;
      if (ch >= '0' && ch <= '9')
        d = ch - '0';
      else if (ch >= 'a' && ch <= 'f')
        d = ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F')
        d = ch - 'A' + 10;
      else
        return false;
      // The first digit ends up as the high one: "80" gives 8 * 16 + 0 = 128.
      v = v * 16 + d;
    }
    comps[i] = v / 255.0f;
  }
  // Written only once every digit has parsed, so a failed call leaves the caller's colour
  // untouched.
  out = Rgba(comps[0], comps[1], comps[2], comps[3]);
  return true;
}
