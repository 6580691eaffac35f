// PNG output through stb_image_write. Its functions are compiled static here so that no other
// library that bundles stb can clash with them at link time; everyone else calls WritePng.
#include "platform/sdl/Png.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

bool WritePng(const Image& img, const std::string& path) {
  if (img.width <= 0 || img.height <= 0 ||
      img.rgba.size() != static_cast<size_t>(img.width) * img.height * 4)
    return false;
  return stbi_write_png(path.c_str(), img.width, img.height, 4, img.rgba.data(), img.width * 4) !=
         0;
}
