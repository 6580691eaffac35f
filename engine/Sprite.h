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

  // Packs the picture into the atlas (shelf packing with a one-pixel gutter that repeats the
  // edge, so filtered edges never bleed). Names must be unique.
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
  // Rows changed since the last call (top <= bottom), or false when nothing changed.
  bool TakeDirty(int& top, int& bottom);

 private:
  Image image_;
  std::vector<std::unique_ptr<Sprite>> sprites_;
  int shelfX_ = 1, shelfY_ = 1, shelfH_ = 0;
  int version_ = 0;
  int dirtyTop_ = 0, dirtyBottom_ = -1;
};
