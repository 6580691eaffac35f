/*
 * Packs pictures into one square image and keeps a record of where each one lies. Add finds a spot
 * with Place, copies the pixels, lifts the skyline with Raise and marks the rows dirty; TakeDirty
 * later hands those rows out. The skyline lists, from left to right and without gaps, the first
 * free row above each stretch of columns. Sprites are allocated singly, so references survive
 * further Adds but not ClearSprites or Restore.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <cassert>
#include <cstring>

SpriteAtlas::SpriteAtlas(int size) : image_(size, size) {
  ResetSkyline();
  AddWhite();
}

void SpriteAtlas::AddWhite() {
  // A white pixel block at the origin serves untextured quads (solid rectangles, glow).
  Image white(4, 4);
  white.Fill(Rgba(1.0f));
  Add("white", white, 4.0f);
}

void SpriteAtlas::ResetSkyline() {
  // Row 0 and column 0 stay empty, as they always have.
  skyline_.assign(1, Span{1, 1, image_.width - 1});
  spriteRows_ = 1;
}

// Sets only the records and the skyline, not the pixels. The white block's record is dropped too,
// so the list has to bring its own.
void SpriteAtlas::Restore(std::vector<Sprite> sprites, std::vector<Span> skyline) {
  assert(sprites_.size() == 1 && "SpriteAtlas::Restore: only a fresh atlas takes packed pictures");
  assert(!skyline.empty() && "SpriteAtlas::Restore: no skyline");
  sprites_.clear();
  for (Sprite& s : sprites)
    sprites_.push_back(std::make_unique<Sprite>(std::move(s)));
  skyline_ = std::move(skyline);
  spriteRows_ = 1;
  for (const Span& span : skyline_)
    spriteRows_ = std::max(spriteRows_, span.y);
  assert(spriteRows_ <= kGlyphRegionTop && "SpriteAtlas::Restore: skyline out of range");
  MarkDirty(0, spriteRows() - 1);
}

void SpriteAtlas::ClearSprites(int rows) {
  // The clamp keeps the glyph rows, from kGlyphRegionTop down, out of the wipe.
  rows = std::clamp(rows, 0, kGlyphRegionTop);
  std::memset(image_.rgba.data(), 0, static_cast<size_t>(rows) * image_.width * 4);
  sprites_.clear();
  ResetSkyline();
  AddWhite();
  MarkDirty(0, rows - 1);
}

bool SpriteAtlas::Place(int w, int h, int& x, int& y) const {
  // Starts one past the limit, so a block ending exactly at kGlyphRegionTop still fits. The lowest
  // bottom edge wins, the leftmost on a tie. With spans {1, 7, 6} and {7, 1, 57}, a 10 by 10 block
  // would end at row 17 from column 1 but at 11 from column 7, so it goes to (7, 1).
  int bestBottom = kGlyphRegionTop + 1;
  const int right = image_.width;
  for (size_t i = 0; i < skyline_.size(); ++i) {
    const int left = skyline_[i].x;
    if (left + w > right) break;
    // The block rests on the highest span under it.
    int top = 0;
    for (size_t j = i; j < skyline_.size() && skyline_[j].x < left + w; ++j)
      top = std::max(top, skyline_[j].y);
    if (top + h < bestBottom) {
      bestBottom = top + h;
      x = left;
      y = top;
    }
  }
  return bestBottom <= kGlyphRegionTop;
}

// Here y is the first free row below the new block. Raise(7, 11, 10) turns {1, 7, 6}, {7, 1, 57}
// into {1, 7, 6}, {7, 11, 10}, {17, 1, 47}.
void SpriteAtlas::Raise(int x, int y, int w) {
  // The spans under [x, x + w) give way to one span at y; a span cut by the right edge keeps
  // its rest, and neighbours at the same row merge.
  std::vector<Span> next;
  next.reserve(skyline_.size() + 2);
  for (const Span& s : skyline_) {
    const int end = s.x + s.width;
    if (end <= x || s.x >= x + w) {
      next.push_back(s);
      continue;
    }
    if (s.x < x) next.push_back({s.x, s.y, x - s.x});
    // Just one covered span contains x, so the new span goes in once and the list stays sorted.
    if (s.x <= x) next.push_back({x, y, w});
    if (end > x + w) next.push_back({x + w, s.y, end - (x + w)});
  }
  skyline_.clear();
  for (const Span& s : next) {
    if (!skyline_.empty() && skyline_.back().y == s.y)
      skyline_.back().width += s.width;
    else
      skyline_.push_back(s);
  }
  spriteRows_ = std::max(spriteRows_, y);
}

Sprite& SpriteAtlas::Add(std::string_view name, const Image& picture, float pixelsPerUnit,
                         Float2 pivot) {
  assert(!Find(name) && "SpriteAtlas::Add: sprite names must be unique");
  // One gutter pixel on each side: the 4 by 4 white block takes up 6 by 6.
  const int gw = picture.width + 2, gh = picture.height + 2;
  int px = 1, py = 1;
  [[maybe_unused]] const bool fits = Place(gw, gh, px, py);
  assert(fits && "SpriteAtlas is full: make it larger");
  const int ox = px + 1, oy = py + 1;
  // Whole rows at a time, with the gutter repeating the edge pixels around them.
  const size_t rowBytes = static_cast<size_t>(picture.width) * 4;
  for (int y = -1; y <= picture.height; ++y) {
    // For a picture 3 rows high, y runs from -1 to 3 and reads rows 0, 0, 1, 2, 2.
    const int sy = std::min(std::max(y, 0), picture.height - 1);
    const uint8_t* src = &picture.rgba[static_cast<size_t>(sy) * rowBytes];
    uint8_t* dst = &image_.rgba[(static_cast<size_t>(oy + y) * image_.width + ox) * 4];
    std::memcpy(dst, src, rowBytes);
    std::memcpy(dst - 4, src, 4);
    std::memcpy(dst + rowBytes, src + rowBytes - 4, 4);
  }
  Raise(px, py + gh, gw);

  auto s = std::make_unique<Sprite>();
  s->name = std::string(name);
  s->x = ox;
  s->y = oy;
  s->w = picture.width;
  s->h = picture.height;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  // The image is square, so one factor serves both axes.
  const float inv = 1.0f / static_cast<float>(image_.width);
  // Sample a little inside the rectangle so nearest and linear filtering both stay inside.
  s->uv0 = Float2((ox + 0.01f) * inv, (oy + 0.01f) * inv);
  s->uv1 = Float2((ox + s->w - 0.01f) * inv, (oy + s->h - 0.01f) * inv);
  sprites_.push_back(std::move(s));
  MarkDirty(oy - 1, oy + picture.height);
  return *sprites_.back();
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
  for (const auto& s : sprites_)
    if (s->name == name) return s.get();
  return nullptr;
}

const Sprite& SpriteAtlas::Get(std::string_view name) const {
  const Sprite* s = Find(name);
  assert(s && "SpriteAtlas::Get: no sprite of that name; content/ must draw it");
  return *s;
}

void SpriteAtlas::MarkDirty(int top, int bottom) {
  ++version_;
  top = std::max(top, 0);
  bottom = std::min(bottom, image_.height - 1);
  // A range that crosses the border is split between the two regions.
  for (int r = 0; r < 2; ++r) {
    const int lo = std::max(top, r == 0 ? 0 : kGlyphRegionTop);
    const int hi = std::min(bottom, r == 0 ? kGlyphRegionTop - 1 : image_.height - 1);
    if (lo > hi) continue;
    // A bottom above its top means nothing is dirty. Otherwise the range grows to cover both: rows
    // 10 to 20 and then 40 to 50 become 10 to 50.
    if (dirtyBottom_[r] < dirtyTop_[r]) {
      dirtyTop_[r] = lo;
      dirtyBottom_[r] = hi;
    } else {
      dirtyTop_[r] = std::min(dirtyTop_[r], lo);
      dirtyBottom_[r] = std::max(dirtyBottom_[r], hi);
    }
  }
}

void SpriteAtlas::MarkUsedDirty() {
  MarkDirty(0, spriteRows() - 1);
}

// Hands out one region per call and empties it, so call it until it returns false; top and bottom
// are then left untouched.
bool SpriteAtlas::TakeDirty(int& top, int& bottom) {
  for (int r = 0; r < 2; ++r) {
    if (dirtyBottom_[r] < dirtyTop_[r]) continue;
    top = dirtyTop_[r];
    bottom = dirtyBottom_[r];
    dirtyTop_[r] = 0;
    dirtyBottom_[r] = -1;
    return true;
  }
  return false;
}
