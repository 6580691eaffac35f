// Screenshots: an RGBA image written out as a PNG file.
#pragma once

#include <string>

#include "engine/Image.h"

// False when the image is empty or malformed, or the file cannot be written.
bool WritePng(const Image& img, const std::string& path);
