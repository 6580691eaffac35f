// Sprites are named regions of the one content atlas; the atlas packs the procedural pictures
// that content/ draws at start-up.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

struct Sprite {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;  // pixel rectangle in the atlas, y down
  Float2 pivot{0.5f, 0.5f};        // 0..1 from the bottom-left corner
  float pixelsPerUnit = 100.0f;    // world size = pixels / pixelsPerUnit
  // Nine-slice borders in pixels (left, bottom, right, top), for UI images that stretch.
  glm::vec4 border{0.0f};
  // Texture coordinates, filled when the atlas is finished.
  Float2 uv0{0.0f}, uv1{0.0f};

  Float2 WorldSize() const { return Float2(w, h) / pixelsPerUnit; }
};

class SpriteAtlas {
 public:
  explicit SpriteAtlas(int size = 2048);

  // Packs the picture into the atlas with a one-pixel gutter that repeats the edge, so filtered
  // edges never bleed: at the place along the skyline where its bottom comes highest (leftmost
  // among equals), so pictures added tallest first fill the rows tightly and fewer rows are sent
  // to the texture. Names must be unique.
  Sprite& Add(std::string_view name, const Image& picture, float pixelsPerUnit = 100.0f,
              Float2 pivot = Float2(0.5f));
  const Sprite* Find(std::string_view name) const;
  // Like Find, but asserts that the sprite exists: content names are fixed at build time.
  const Sprite& Get(std::string_view name) const;
  const Image& image() const { return image_; }
  const std::vector<std::unique_ptr<Sprite>>& sprites() const { return sprites_; }
  // Bumped whenever pixels change, so a backend knows to upload the atlas again.
  int version() const { return version_; }
  // The lower part of the atlas belongs to the glyph cache, which writes into it directly.
  static constexpr int kGlyphRegionTop = 1024;
  Image& glyphPixels() { return image_; }
  void MarkDirty(int top, int bottom);
  // Rows changed since the last upload, one region at a time (the sprites' rows first, then the
  // glyphs'), so the unused rows between the two are never sent; false when nothing is left.
  bool TakeDirty(int& top, int& bottom);
  // Both regions' rows in use, marked to be sent again (a new backend's texture starts empty).
  void MarkUsedDirty();

  // Where the next pictures go: a skyline over the sprite region's columns, each span the first
  // row below every picture packed over its columns (x from 1 to the width, left to right). The
  // rows below the lowest span have never been written.
  struct Span {
    int x = 1, y = 1, width = 0;
    bool operator==(const Span&) const = default;
  };
  const std::vector<Span>& skyline() const { return skyline_; }
  int spriteRows() const { return spriteRows_; }
  // The sprite region's pixels, for a caller that restores packed pictures (content's cache).
  uint8_t* spritePixels() { return image_.rgba.data(); }
  // Takes pictures packed before (their pixels already written into the rows above the
  // skyline's lowest span through spritePixels()) in place of the engine's white block alone.
  void Restore(std::vector<Sprite> sprites, std::vector<Span> skyline);
  // Back to the engine's white block alone, with the first `rows` rows cleared.
  void ClearSprites(int rows);

 private:
  void AddWhite();
  void ResetSkyline();
  // Where a w x h block (gutter included) goes; false when it fits nowhere above the glyphs.
  bool Place(int w, int h, int& x, int& y) const;
  void Raise(int x, int y, int w);
  Image image_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  std::vector<Span> skyline_;
  int spriteRows_ = 1;
  int version_ = 0;
  // One dirty row range for each region.
  int dirtyTop_[2] = {0, 0}, dirtyBottom_[2] = {-1, -1};
};
