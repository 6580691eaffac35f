// One frame's draw data as the SDL backend receives it, written to a folder and read back: the
// frame probe's game run writes it, and the bare program (bench/bare) draws exactly that, every
// frame, to measure what the same pixels cost without the game around them.
//
// The folder holds
//   frame.txt     "size W H", "clear R G B A" (bytes), "post glow G printer P" (0 or 1 each),
//                 "vertices N", "indices N", then one "batch BLEND VSTART VCOUNT ISTART ICOUNT"
//                 line per batch, BLEND being alpha, additive or opaque
//   vertices.bin  the vertices as the backend hands them to SDL (20 bytes each, this machine's
//                 byte order)
//   indices.bin   the indices, 32-bit, relative to their batch's first vertex
//   atlas.png     the one texture the frame draws from
#pragma once

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/RenderList.h"

struct FrameDump {
  Int2 size{0, 0};
  uint8_t clear[4] = {0, 0, 0, 255};
  bool glow = false;
  bool printer = false;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawBatch> batches;
  Image atlas;
};

// What `list` draws on a screen of `size` pixels from `atlas`. False, with the reason in `why`,
// when a file could not be written.
bool WriteFrameDump(const std::string& folder, const RenderList& list, const Image& atlas,
                    Int2 size, std::string* why);
// False, with the reason in `why`, when the folder holds no whole, consistent dump.
bool ReadFrameDump(const std::string& folder, FrameDump& out, std::string* why);
