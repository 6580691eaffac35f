/*
 * Saves one frame's draw data as a text header, two raw arrays and a PNG, and loads it back with
 * checks. The header carries the counts and batch ranges; the reader demands binary files of
 * exactly the size those counts give, then tests the batches against them. The arrays are plain
 * memory copies, so writer and reader must agree on element layout and byte order. A failure ends
 * either function at once with false, leaving whatever was already written or filled in.
 */
#include "platform/sdl/FrameDump.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/sdl/Png.h"

// Reading PNG through stb_image, compiled static here like the writer in Png.cpp.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

const char* BlendName(BlendMode b) {
  switch (b) {
    case BlendMode::Additive:
      return "additive";
    case BlendMode::Opaque:
      return "opaque";
    case BlendMode::Alpha:
      break;
  }
  return "alpha";
}

// Reverses BlendName; an unknown word leaves `out` as it was.
bool ParseBlend(const std::string& name, BlendMode& out) {
  if (name == "alpha")
    out = BlendMode::Alpha;
  else if (name == "additive")
    out = BlendMode::Additive;
  else if (name == "opaque")
    out = BlendMode::Opaque;
  else
    return false;
  return true;
}

// Returns false in every case, so a failing caller can record its reason and leave in one
// statement; a null `why` drops the text.
bool Say(std::string* why, std::string what) {
  if (why) *why = std::move(what);
  return false;
}

template <typename T>
bool WriteArray(const std::filesystem::path& path, const std::vector<T>& items) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(items.data()),
          static_cast<std::streamsize>(items.size() * sizeof(T)));
  // Closing flushes the buffered bytes, so a write that fails only then, as on a full disk, still
  // shows in the stream state tested next.
  f.close();
  return static_cast<bool>(f);
}

template <typename T>
bool ReadArray(const std::filesystem::path& path, size_t count, std::vector<T>& items) {
  std::error_code ec;
  // The size must match exactly: 6 ints of 4 bytes need 24, and a file of 23 or 28 is refused
  // before the vector is resized. A missing file sets `ec`.
  if (std::filesystem::file_size(path, ec) != count * sizeof(T) || ec) return false;
  std::ifstream f(path, std::ios::binary);
  items.resize(count);
  f.read(reinterpret_cast<char*>(items.data()), static_cast<std::streamsize>(count * sizeof(T)));
  return static_cast<bool>(f);
}

}  // namespace

bool WriteFrameDump(const std::string& folder, const RenderList& list, const Image& atlas,
                    Int2 size, std::string* why) {
  const std::filesystem::path dir(folder);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return Say(why, "could not make " + folder + ": " + ec.message());
  std::ostringstream text;
  text << "size " << size.x << ' ' << size.y << '\n'
       << "clear " << int(ColorByte(list.clearColor.r)) << ' ' << int(ColorByte(list.clearColor.g))
       << ' ' << int(ColorByte(list.clearColor.b)) << ' ' << int(ColorByte(list.clearColor.a))
       << '\n'
       << "post glow " << int(list.post.glow.on) << " printer " << int(list.post.printer.on) << '\n'
       << "vertices " << list.vertices.size() << '\n'
       << "indices " << list.indices.size() << '\n';
  for (const DrawBatch& b : list.batches)
    text << "batch " << BlendName(b.blend) << ' ' << b.vertexStart << ' ' << b.vertexCount << ' '
         << b.indexStart << ' ' << b.indexCount << '\n';
  {
    std::ofstream f(dir / "frame.txt", std::ios::trunc);
    f << text.str();
    f.close();
    if (!f) return Say(why, "could not write " + (dir / "frame.txt").string());
  }
  if (!WriteArray(dir / "vertices.bin", list.vertices))
    return Say(why, "could not write " + (dir / "vertices.bin").string());
  if (!WriteArray(dir / "indices.bin", list.indices))
    return Say(why, "could not write " + (dir / "indices.bin").string());
  if (!WritePng(atlas, (dir / "atlas.png").string()))
    return Say(why, "could not write " + (dir / "atlas.png").string());
  return true;
}

bool ReadFrameDump(const std::string& folder, FrameDump& out, std::string* why) {
  const std::filesystem::path dir(folder);
  std::ifstream f(dir / "frame.txt");
  if (!f) return Say(why, "no frame.txt in " + folder);
  // Reset only once frame.txt has opened, so a missing file leaves the caller's dump untouched,
  // while a later failure leaves it partly filled.
  out = FrameDump();
  size_t vertexCount = 0, indexCount = 0;
  bool sized = false, counted = false;
  for (std::string line; std::getline(f, line);) {
    std::istringstream in(line);
    std::string word;
    in >> word;
    if (word == "size") {
      sized = static_cast<bool>(in >> out.size.x >> out.size.y);
    } else if (word == "clear") {
      for (uint8_t& c : out.clear) {
        // Read through an int because extracting into a uint8_t takes a single character: 255
        // would yield the code of '2'.
        int v = 0;
        in >> v;
        c = static_cast<uint8_t>(v);
      }
    } else if (word == "post") {
      // The label words are read just to step over them: "glow 1 printer 0" gives g 1 and p 0.
      std::string glow, printer;
      int g = 0, p = 0;
      in >> glow >> g >> printer >> p;
      out.glow = g != 0;
      out.printer = p != 0;
    } else if (word == "vertices") {
      in >> vertexCount;
    } else if (word == "indices") {
      counted = static_cast<bool>(in >> indexCount);
    } else if (word == "batch") {
      std::string blend;
      DrawBatch b;
      if (!(in >> blend >> b.vertexStart >> b.vertexCount >> b.indexStart >> b.indexCount) ||
          !ParseBlend(blend, b.blend))
        return Say(why, "a batch line that does not read: " + line);
      out.batches.push_back(b);
    }
  }
  if (!sized || !counted) return Say(why, "frame.txt lacks its size or counts");
  if (!ReadArray(dir / "vertices.bin", vertexCount, out.vertices))
    return Say(why, "vertices.bin does not hold " + std::to_string(vertexCount) + " vertices");
  if (!ReadArray(dir / "indices.bin", indexCount, out.indices))
    return Say(why, "indices.bin does not hold " + std::to_string(indexCount) + " indices");
  for (const DrawBatch& b : out.batches) {
    // The signs are tested first, since a start of -4 with a count of 8 would otherwise pass as an
    // end of 4. With 8 vertices, start 4 and count 4 just fits.
    const bool inside = b.vertexStart >= 0 && b.vertexCount >= 0 && b.indexStart >= 0 &&
                        b.indexCount >= 0 &&
                        static_cast<size_t>(b.vertexStart + b.vertexCount) <= vertexCount &&
                        static_cast<size_t>(b.indexStart + b.indexCount) <= indexCount;
    if (!inside) return Say(why, "a batch points outside the dumped vertices or indices");
  }
  int w = 0, h = 0, channels = 0;
  const std::string atlasPath = (dir / "atlas.png").string();
  // The final 4 asks stb_image for RGBA whatever the file stores; `channels` only receives the
  // file's own count. The buffer belongs to stb_image and is freed after the copy.
  stbi_uc* pixels = stbi_load(atlasPath.c_str(), &w, &h, &channels, 4);
  if (!pixels) return Say(why, "atlas.png does not read");
  out.atlas = Image(w, h);
  std::copy(pixels, pixels + out.atlas.rgba.size(), out.atlas.rgba.begin());
  stbi_image_free(pixels);
  return true;
}
