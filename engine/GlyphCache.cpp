/*
 * Serves glyphs from a map keyed by face, size and code point; on a miss the backend renders the
 * glyph, which is packed into the atlas and remembered with its texture coordinates. Packing fills
 * rows from left to right, each as tall as its tallest cell, and never frees a single cell: space
 * comes back only when Clear empties everything and raises the generation.
 */
#include "engine/GlyphCache.h"

#include "engine/EngineContext.h"
#include "engine/Game.h"
#include "engine/Resources.h"

GlyphCache& GlyphCache::Get() {
  return Game::World().glyphs;
}

void GlyphCache::SetBackend(Backend* backend) {
  // Setting the same backend again keeps the glyphs and the generation.
  if (backend_ != backend) {
    backend_ = backend;
    Clear();
  }
}

void GlyphCache::EndFrame() {
  if (!full_) return;
  full_ = false;
  Clear();
}

void GlyphCache::Clear() {
  ++generation_;
  full_ = false;
  glyphs_.clear();
  metrics_.clear();
  shelfX_ = 0;
  // The old pixels stay in the atlas; Pack blanks each cell before writing to it.
  shelfY_ = SpriteAtlas::kGlyphRegionTop;
  shelfH_ = 0;
}

FontMetrics GlyphCache::Metrics(FontFace face, int pixelSize) {
  const uint64_t key = Key(face, pixelSize, 0);
  auto it = metrics_.find(key);
  if (it != metrics_.end()) return it->second;
  FontMetrics m = backend_ ? backend_->Metrics(face, pixelSize) : FontMetrics{};
  metrics_.emplace(key, m);
  return m;
}

bool GlyphCache::Pack(const Image& img, int& x, int& y) {
  SpriteAtlas& atlas = Resources::Atlas();
  Image& pixels = atlas.glyphPixels();
  if (shelfY_ < SpriteAtlas::kGlyphRegionTop) shelfY_ = SpriteAtlas::kGlyphRegionTop;
  // One pixel of gutter on each side: a 10 by 12 glyph takes a 12 by 14 cell.
  const int w = img.width + 2, h = img.height + 2;
  if (shelfX_ + w > pixels.width) {
    shelfX_ = 0;
    shelfY_ += shelfH_;
    shelfH_ = 0;
  }
  // Tested before any pixel is written, so a refused glyph leaves the atlas as it was.
  if (shelfY_ + h > pixels.height || w > pixels.width) return false;
  x = shelfX_ + 1;
  y = shelfY_ + 1;
  // Clear the cell with its gutter, then copy the coverage in.
  for (int yy = -1; yy <= img.height; ++yy)
    for (int xx = -1; xx <= img.width; ++xx)
      pixels.Set(x + xx, y + yy, Rgba(1, 1, 1, 0));
  for (int yy = 0; yy < img.height; ++yy) {
    const uint8_t* src = &img.rgba[static_cast<size_t>(yy) * img.width * 4];
    uint8_t* dst = &pixels.rgba[(static_cast<size_t>(y + yy) * pixels.width + x) * 4];
    std::copy(src, src + img.width * 4, dst);
  }
  shelfX_ += w;
  shelfH_ = std::max(shelfH_, h);
  atlas.MarkDirty(y - 1, y + img.height);
  return true;
}

const GlyphInfo& GlyphCache::Glyph(FontFace face, int pixelSize, uint32_t codepoint) {
  const uint64_t key = Key(face, pixelSize, codepoint);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  GlyphInfo info;
  scratch_ = GlyphBitmap{};
  bool ok = backend_ && backend_->RenderGlyph(face, pixelSize, codepoint, scratch_);
  if (!ok && face != FontFace::Text && backend_) {
    scratch_ = GlyphBitmap{};
    ok = backend_->RenderGlyph(FontFace::Text, pixelSize, codepoint, scratch_);
  }
  if (ok) {
    info.valid = true;
    info.width = scratch_.image.width;
    info.height = scratch_.image.height;
    info.bearingX = scratch_.bearingX;
    info.bearingY = scratch_.bearingY;
    info.advance = scratch_.advance;
    if (info.width > 0 && info.height > 0) {
      int x = 0, y = 0;
      const bool empty = shelfX_ == 0 && shelfH_ == 0 && shelfY_ <= SpriteAtlas::kGlyphRegionTop;
      if (!Pack(scratch_.image, x, y)) {
        info.width = info.height = 0;
        // A glyph larger than the whole region never fits: it is remembered without ink.
        // Otherwise the region is emptied between frames and the glyph packed next frame.
        if (!empty) {
          full_ = true;
          overflow_ = info;
          return overflow_;
        }
      } else {
        // The width scales both axes, so the atlas has to be square: at 2048 wide, x = 512 gives
        // 0.25.
        const float inv = 1.0f / Resources::Atlas().image().width;
        info.uv0 = Float2(x * inv, y * inv);
        info.uv1 = Float2((x + info.width) * inv, (y + info.height) * inv);
      }
    }
  }
  // A glyph no face has is remembered too, as not valid, so the backend is not asked again until
  // the next Clear.
  return glyphs_.emplace(key, info).first->second;
}
