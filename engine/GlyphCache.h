// Glyphs rendered on demand by the backend's fonts and packed into the lower part of the one
// atlas, so text and sprites draw in the same batches.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/Backend.h"
#include "engine/Math.h"

struct GlyphInfo {
  bool valid = false;  // false when no face has the glyph
  Float2 uv0{0.0f}, uv1{0.0f};
  int width = 0, height = 0;  // bitmap size in pixels (0 for a space)
  int bearingX = 0, bearingY = 0;
  int advance = 0;
};

class GlyphCache {
 public:
  static GlyphCache& Get();
  void SetBackend(Backend* backend);
  // The glyph for a code point at a pixel size; a face that lacks it falls back to the text face.
  const GlyphInfo& Glyph(FontFace face, int pixelSize, uint32_t codepoint);
  FontMetrics Metrics(FontFace face, int pixelSize);
  // Drops every glyph (the region is full, or the backend changed).
  void Clear();
  size_t size() const { return glyphs_.size(); }
  // Changes whenever packed glyphs were thrown away; text that keeps built geometry compares it
  // and rebuilds. Copy a GlyphInfo rather than keeping a reference across calls.
  int generation() const { return generation_; }

 private:
  static uint64_t Key(FontFace face, int pixelSize, uint32_t cp) {
    return (static_cast<uint64_t>(face) << 56) | (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) |
           cp;
  }
  bool Pack(const Image& img, int& x, int& y);
  Backend* backend_ = nullptr;
  std::unordered_map<uint64_t, GlyphInfo> glyphs_;
  std::unordered_map<uint64_t, FontMetrics> metrics_;
  GlyphBitmap scratch_;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  int generation_ = 0;
};
