// Glyphs rendered on demand by the backend's fonts and packed into the lower part of the one
// atlas, so text and sprites draw in the same batches.
//
// When the region is full, nothing already packed moves during the frame: labels drawn earlier
// in the frame point at those pixels. A glyph that does not fit comes back without ink (its
// advance kept, so the line does not reflow) and is not remembered; between frames the region is
// emptied, the generation changes, and every label packs again only what it shows. The frame loop
// does that at once and builds the frame again, so no frame shows a glyph missing.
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
  // Drops every glyph (the backend changed, or between frames after the region filled up).
  void Clear();
  // Frame loop, between frames: empties the region when a glyph found it full this frame.
  void EndFrame();
  // Whether a glyph found the region full in this frame.
  bool full() const { return full_; }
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
  GlyphInfo overflow_;  // handed out for a glyph that did not fit this frame
  bool full_ = false;
  int shelfX_ = 0, shelfY_ = 0, shelfH_ = 0;
  int generation_ = 0;
};
