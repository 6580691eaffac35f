// The glow and the printer look on SDL render targets.
//
// The glow: the frame is copied into a picture four times smaller; multiplying that picture by
// itself three times over (the renderer's multiply blend) keeps its bright parts and sinks the
// rest, which is the bright pass (a soft threshold: mid tones fall away as the eighth power); a
// few passes of four shifted copies at a quarter each blur it; the blurred light is stretched
// back over the frame and added. The software renderer has no shaders, so a hard threshold is out
// of reach; the eighth power is the closest curve its blend modes can make, and it keeps the glow
// to the bright title, the white of the cards and the lit pixel art.
//
// The printer look: the frame is shrunk to one texel per tile, read back (a few thousand texels),
// its colours cut to a few steps per channel, drawn back as sharp tiles and multiplied by the
// tile pattern of the display mode. It lies on the world and the backdrop only: the interface
// (cards, buttons, every label) is drawn afterwards over the printed picture, so no text breaks
// into the tile grid, and the glow is then added over the whole as at the middle quality.
#include "platform/sdl/SdlPost.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace {

void Copy(SDL_Renderer* r, SDL_Texture* t, SDL_BlendMode blend, const SDL_FRect* dst = nullptr) {
  SDL_SetTextureBlendMode(t, blend);
  SDL_RenderCopyF(r, t, nullptr, dst);
}

uint8_t Mod(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// How much of the tile pattern lets the picture through at a point inside a tile (0..1 each
// way), per channel.
void Pattern(int mode, float u, float v, float tile, uint8_t out[3]) {
  float r = 1.0f, g = 1.0f, b = 1.0f;
  const float px = 1.0f / tile;  // one pixel in tile units, for soft edges
  if (mode == 1) {
    // Round dots on dark paper.
    const float d = std::hypot(u - 0.5f, v - 0.5f);
    const float edge = std::clamp((0.48f - d) / px + 0.5f, 0.0f, 1.0f);
    r = g = b = 0.22f + 0.78f * edge;
  } else if (mode == 2) {
    // Red, green and blue stripes across each tile with a thin dark row between tiles.
    const int third = std::min(2, static_cast<int>(u * 3.0f));
    const float low = 0.45f;
    r = third == 0 ? 1.0f : low;
    g = third == 1 ? 1.0f : low;
    b = third == 2 ? 1.0f : low;
    if (v > 1.0f - px * 1.01f) r = g = b = 0.3f;
  } else {
    // Rounded beads with a one-pixel groove between them and a soft light on the upper left.
    const float cx = std::min(u, 1.0f - u), cy = std::min(v, 1.0f - v);
    const float radius = 0.28f;
    float inside = 1.0f;
    if (cx < radius && cy < radius)
      inside = std::clamp((radius - std::hypot(radius - cx, radius - cy)) / px + 0.5f, 0.0f, 1.0f);
    if (u > 1.0f - px * 1.01f || v > 1.0f - px * 1.01f) inside = 0.0f;
    const float light = 0.9f + 0.1f * (1.0f - (u + v) * 0.5f);
    r = g = b = 0.55f + 0.45f * inside * light;
  }
  out[0] = Mod(r);
  out[1] = Mod(g);
  out[2] = Mod(b);
}

}  // namespace

SdlPost::~SdlPost() {
  for (Target* t : {&frame_, &printed_, &small_[0], &small_[1], &tiles_})
    Release(*t);
  if (levels_) SDL_DestroyTexture(levels_);
  if (mask_) SDL_DestroyTexture(mask_);
}

void SdlPost::Release(Target& t) {
  if (t.texture) SDL_DestroyTexture(t.texture);
  t = Target();
}

bool SdlPost::Ensure(Target& t, Int2 size, bool linear) {
  size = glm::max(size, Int2(1));
  if (t.texture && t.size == size) return true;
  Release(t);
  t.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x,
                                size.y);
  if (!t.texture) {
    Log::Error(std::string("Post-processing target could not be made: ") + SDL_GetError());
    return false;
  }
  SDL_SetTextureScaleMode(t.texture, linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  t.size = size;
  return true;
}

bool SdlPost::Begin(const PostProcess& post, Int2 screen) {
  printedFrame_ = false;
  if (!post.any() || screen.x <= 0 || screen.y <= 0) return false;
  screen_ = screen;
  if (!Ensure(frame_, screen, true)) return false;
  return SDL_SetRenderTarget(renderer_, frame_.texture) == 0;
}

void SdlPost::PrintFrame(const PostProcess& post) {
  if (!post.printer.on || !Ensure(printed_, screen_, true)) return;
  SDL_SetRenderTarget(renderer_, printed_.texture);
  // Print leaves the renderer on its destination, where the interface is drawn next.
  Print(frame_.texture, post.printer);
  printedFrame_ = true;
}

void SdlPost::Finish(const PostProcess& post) {
  SDL_Texture* picture = printedFrame_ ? printed_.texture : frame_.texture;
  printedFrame_ = false;
  SDL_SetRenderTarget(renderer_, nullptr);
  Copy(renderer_, picture, SDL_BLENDMODE_NONE);
  if (post.glow.on) Glow(picture, post.glow);
}

void SdlPost::Glow(SDL_Texture* source, const GlowPost& glow) {
  if (glow.intensity <= 0.0f) return;
  SDL_Texture* dest = SDL_GetRenderTarget(renderer_);
  const int down = std::max(1, glow.downscale);
  const Int2 size = glm::max(screen_ / down, Int2(1));
  if (!Ensure(small_[0], size, true) || !Ensure(small_[1], size, true)) return;
  SDL_Texture* a = small_[0].texture;
  SDL_Texture* b = small_[1].texture;

  // Shrink, then the bright pass: squared three times, the eighth power.
  SDL_SetRenderTarget(renderer_, a);
  Copy(renderer_, source, SDL_BLENDMODE_NONE);
  for (int i = 0; i < 3; ++i) {
    SDL_SetRenderTarget(renderer_, b);
    Copy(renderer_, a, SDL_BLENDMODE_NONE);
    Copy(renderer_, a, SDL_BLENDMODE_MOD);
    std::swap(a, b);
  }

  // Blur: each pass spreads the light a step further with four shifted copies at a quarter.
  SDL_SetTextureColorMod(a, 64, 64, 64);
  SDL_SetTextureColorMod(b, 64, 64, 64);
  for (int pass = 0; pass < glow.blurPasses; ++pass) {
    const float step = static_cast<float>(pass + 1);
    SDL_SetRenderTarget(renderer_, b);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(a, SDL_BLENDMODE_ADD);
    const float w = static_cast<float>(size.x), h = static_cast<float>(size.y);
    const SDL_FRect shifted[4] = {
        {-step, 0, w, h}, {step, 0, w, h}, {0, -step, w, h}, {0, step, w, h}};
    for (const SDL_FRect& r : shifted)
      SDL_RenderCopyF(renderer_, a, nullptr, &r);
    std::swap(a, b);
  }
  SDL_SetTextureColorMod(b, 255, 255, 255);

  // Add the light back over the whole picture, more than once for an intensity above 1.
  SDL_SetRenderTarget(renderer_, dest);
  SDL_SetTextureBlendMode(a, SDL_BLENDMODE_ADD);
  float left = std::min(glow.intensity, 4.0f);
  while (left > 0.0f) {
    const float k = std::min(left, 1.0f);
    SDL_SetTextureColorMod(a, Mod(glow.color.r * k), Mod(glow.color.g * k), Mod(glow.color.b * k));
    SDL_RenderCopyF(renderer_, a, nullptr, nullptr);
    left -= k;
  }
  SDL_SetTextureColorMod(a, 255, 255, 255);
}

void SdlPost::Print(SDL_Texture* source, const PrinterPost& printer) {
  SDL_Texture* dest = SDL_GetRenderTarget(renderer_);
  const int tile = std::clamp(printer.tileSize, 2, 256);
  const Int2 count((screen_.x + tile - 1) / tile, (screen_.y + tile - 1) / tile);
  if (!Ensure(tiles_, count, false)) {
    Copy(renderer_, source, SDL_BLENDMODE_NONE);
    return;
  }
  // One texel per tile, averaged by the linear shrink.
  SDL_SetRenderTarget(renderer_, tiles_.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_FRect shrunk{0, 0, static_cast<float>(screen_.x) / tile,
                         static_cast<float>(screen_.y) / tile};
  Copy(renderer_, source, SDL_BLENDMODE_NONE, &shrunk);

  pixels_.resize(static_cast<size_t>(count.x) * count.y * 4);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                                         count.x * 4) == 0;
  SDL_SetRenderTarget(renderer_, dest);
  if (!read) {
    Copy(renderer_, source, SDL_BLENDMODE_NONE);
    return;
  }
  const int levels = std::clamp(printer.colorLevel, 2, 256);
  const float scale = (levels - 1) / 255.0f;
  for (size_t i = 0; i < pixels_.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      pixels_[i + c] =
          static_cast<uint8_t>(std::lround(std::round(pixels_[i + c] * scale) / scale));

  if (!levels_ || levelsSize_ != count) {
    if (levels_) SDL_DestroyTexture(levels_);
    levels_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                count.x, count.y);
    levelsSize_ = levels_ ? count : Int2(0);
    if (levels_) SDL_SetTextureScaleMode(levels_, SDL_ScaleModeNearest);
  }
  if (!levels_) {
    Copy(renderer_, source, SDL_BLENDMODE_NONE);
    return;
  }
  SDL_UpdateTexture(levels_, nullptr, pixels_.data(), count.x * 4);
  const SDL_FRect grown{0, 0, static_cast<float>(count.x * tile),
                        static_cast<float>(count.y * tile)};
  const float cover = std::clamp(printer.cover, 0.0f, 1.0f);
  if (cover < 1.0f) {
    Copy(renderer_, source, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(levels_, Mod(cover));
    Copy(renderer_, levels_, SDL_BLENDMODE_BLEND, &grown);
    SDL_SetTextureAlphaMod(levels_, 255);
  } else {
    Copy(renderer_, levels_, SDL_BLENDMODE_NONE, &grown);
  }

  MakeMask(printer);
  if (mask_) Copy(renderer_, mask_, SDL_BLENDMODE_MOD);
}

void SdlPost::MakeMask(const PrinterPost& printer) {
  const int tile = std::clamp(printer.tileSize, 2, 256);
  if (mask_ && maskSize_ == screen_ && maskTile_ == tile && maskMode_ == printer.displayMode)
    return;
  if (mask_) SDL_DestroyTexture(mask_);
  mask_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, screen_.x,
                            screen_.y);
  maskSize_ = screen_;
  maskTile_ = tile;
  maskMode_ = printer.displayMode;
  if (!mask_) return;
  // One tile of the pattern, then repeated over the screen: made again only when the screen,
  // the tile size or the mode changes.
  std::vector<uint8_t> one(static_cast<size_t>(tile) * tile * 3);
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x)
      Pattern(printer.displayMode, (x + 0.5f) / tile, (y + 0.5f) / tile, static_cast<float>(tile),
              &one[(static_cast<size_t>(y) * tile + x) * 3]);
  std::vector<uint8_t> rgba(static_cast<size_t>(screen_.x) * screen_.y * 4);
  for (int y = 0; y < screen_.y; ++y) {
    uint8_t* row = &rgba[static_cast<size_t>(y) * screen_.x * 4];
    const uint8_t* src = &one[static_cast<size_t>(y % tile) * tile * 3];
    for (int x = 0; x < screen_.x; ++x) {
      const uint8_t* p = src + (x % tile) * 3;
      row[x * 4 + 0] = p[0];
      row[x * 4 + 1] = p[1];
      row[x * 4 + 2] = p[2];
      row[x * 4 + 3] = 255;
    }
  }
  SDL_UpdateTexture(mask_, nullptr, rgba.data(), screen_.x * 4);
}
