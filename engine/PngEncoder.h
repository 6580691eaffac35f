// Pictures leave the game as PNG files. The engine knows no image format: the platform brings
// the encoder, and the game installs it before its first frame.
#pragma once

#include <string>

#include "engine/Image.h"

class PngEncoder {
 public:
  virtual ~PngEncoder() = default;
  // The whole PNG file for `img` into `out`; false when the image is empty or malformed or the
  // encoder fails. The same image always gives the same bytes.
  virtual bool Encode(const Image& img, std::string& out) = 0;

  static void Install(PngEncoder* encoder);
  // Nothing until the game installed one.
  static PngEncoder* Installed();
};
