// PNG files: screenshots written out, and the encoder the game's picture export uses.
#pragma once

#include <string>

#include "engine/Image.h"
#include "engine/PngEncoder.h"

// False when the image is empty or malformed, or the file cannot be written.
bool WritePng(const Image& img, const std::string& path);
// The PNG file's bytes; false when the image is empty or malformed.
bool EncodePng(const Image& img, std::string& out);

class StbPngEncoder : public PngEncoder {
 public:
  bool Encode(const Image& img, std::string& out) override { return EncodePng(img, out); }
  // The one the game installs.
  static StbPngEncoder& Shared();
};
