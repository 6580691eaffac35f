// PNG output through stb_image_write. Its functions are compiled static here so that no other
// library that bundles stb can clash with them at link time; everyone else calls WritePng or
// EncodePng.
#include "platform/sdl/Png.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

bool WellFormed(const Image& img) {
  return img.width > 0 && img.height > 0 &&
         img.rgba.size() == static_cast<size_t>(img.width) * img.height * 4;
}

void Append(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data),
                                             static_cast<size_t>(size));
}

}  // namespace

bool WritePng(const Image& img, const std::string& path) {
  if (!WellFormed(img)) return false;
  return stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) !=
         0;
}

bool EncodePng(const Image& img, std::string& out) {
  out.clear();
  if (!WellFormed(img)) return false;
  if (stbi_write_png_to_func(Append, &out, img.width, img.height, 4, img.rgba.data(),
                             img.width * 4) == 0) {
    out.clear();
    return false;
  }
  return true;
}

StbPngEncoder& StbPngEncoder::Shared() {
  static StbPngEncoder encoder;
  return encoder;
}
