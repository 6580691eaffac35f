// The glow and the printer look on SDL render targets.
//
// The glow: the frame is copied into a picture four times smaller; multiplying that picture by
// itself eight times over (the renderer's multiply blend, seven copies in one draw) keeps its
// bright parts and sinks the rest, which is the bright pass (a soft threshold: mid tones fall
// away as the eighth power). The light is blurred in two passes at that size, five weighted
// shifted copies across and five down, each pass one draw, and stretched back over the frame
// and added. On a GPU the frame is shrunk by the multiplying copies themselves and the pass
// down is drawn straight onto the screen as the light is added, so a frame with the glow draws
// into three render targets besides the screen (the frame, the bright pass, the blur across):
// every switch of target costs the driver a flush and a wait, the largest part of the glow's
// time on the main thread, where the five stretched copies cost only fill. Made once, it is
// kept: a frame that draws the same picture under a glow of another
// strength (a pulse over a still screen) only adds it again. The software renderer has no
// shaders, so a hard threshold is out of reach; the eighth power is the closest curve its blend
// modes can make, and it keeps the glow to the bright title, the white of the cards and the lit
// pixel art. The blur stays at the bright pass's quarter size: at an eighth, the software
// renderer's tinted copies sample the nearest texel, and the dark grid between the heart's
// pixels (two texels apart at a quarter) would take most of its light.
//
// The printer look: the frame is shrunk to one texel per tile, its colours cut to a few steps
// per channel on the renderer (below), drawn back as sharp tiles and multiplied by the tile
// pattern of the display mode. It lies on the world and the backdrop only: the interface
// (cards, buttons, every label) is drawn afterwards over the printed picture, so no text breaks
// into the tile grid, and the glow is then added over the whole as at the middle quality.
//
// The colour steps without a shader: a copy tinted by (L - 1) / 255 turns a channel v into the
// whole number of its step, k = round(v (L - 1) / 255), since the renderer keeps whole values
// per channel; adding that copy 255 / (L - 1) times over (one draw of that many quads) gives
// the step's colour k * 255 / (L - 1). A GPU rounds the tinted value to nearest; the software
// renderer truncates it, so there the tiles first get half a step added (an added fill) and
// the truncation then rounds. With L - 1 a divisor of 255 (2, 4, 6, 16, 18, 52, 86 or 256
// steps) this is exactly the cut the CPU makes; for other counts the nearest whole number of
// copies is used, so a step's colour may be a few values off and a value at a step's very edge
// may fall on the step beside it. On a GPU the copies shrink the frame themselves (no tiles
// target); the software renderer, which samples scaled tinted copies at the nearest texel,
// shrinks it into the tiles first.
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

SdlPost::SdlPost(SDL_Renderer* renderer, bool printerStepsOnCpu)
    : renderer_(renderer), printerStepsOnCpu_(printerStepsOnCpu) {
  SDL_RendererInfo info;
  modulationTruncates_ =
      SDL_GetRendererInfo(renderer_, &info) == 0 && SDL_strcmp(info.name, "software") == 0;
  // The most quads one draw takes: the colour steps of two levels, 255 copies.
  vertices_.reserve(256 * 4);
  indices_.reserve(256 * 6);
}

SdlPost::~SdlPost() {
  for (Target* t :
       {&frame_, &printed_, &bright_[0], &bright_[1], &light_[0], &light_[1], &tiles_, &steps_})
    Release(*t);
  if (upload_) SDL_DestroyTexture(upload_);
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

void SdlPost::CopyShifted(SDL_Texture* texture, SDL_FRect rect, const Float2* offsets,
                          const SDL_Color* tints, int count) {
  vertices_.clear();
  indices_.clear();
  for (int i = 0; i < count; ++i) {
    const float x0 = rect.x + offsets[i].x, y0 = rect.y + offsets[i].y;
    const float x1 = x0 + rect.w, y1 = y0 + rect.h;
    const SDL_Color c = tints[i];
    const int base = static_cast<int>(vertices_.size());
    vertices_.push_back(SDL_Vertex{{x0, y0}, c, {0, 0}});
    vertices_.push_back(SDL_Vertex{{x1, y0}, c, {1, 0}});
    vertices_.push_back(SDL_Vertex{{x1, y1}, c, {1, 1}});
    vertices_.push_back(SDL_Vertex{{x0, y1}, c, {0, 1}});
    for (int k : {0, 1, 2, 0, 2, 3})
      indices_.push_back(base + k);
  }
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  // The software renderer draws each quad as a tinted copy and may leave the tint set.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

bool SdlPost::Begin(const PostProcess& post, Int2 screen) {
  printedFrame_ = false;
  lightMade_ = false;
  shownPicture_ = nullptr;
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
  lightMade_ = post.glow.on && post.glow.intensity > 0.0f && MakeLight(picture, post.glow);
  SDL_SetRenderTarget(renderer_, nullptr);
  Copy(renderer_, picture, SDL_BLENDMODE_NONE);
  if (lightMade_) AddLight(post.glow);
  shownPicture_ = picture;
  shownPost_ = post;
  shownScreen_ = screen_;
}

bool SdlPost::CanReshow(const PostProcess& post, Int2 screen) const {
  if (!shownPicture_ || screen != shownScreen_ || !(post.printer == shownPost_.printer))
    return false;
  // The light is reused only when it was made for the same bright pass and blur; a glow that
  // goes out or comes on changes nothing but the last step too.
  const GlowPost &a = post.glow, &b = shownPost_.glow;
  const bool wantsLight = a.on && a.intensity > 0.0f;
  if (!wantsLight) return true;
  return lightMade_ && a.downscale == b.downscale && a.blurPasses == b.blurPasses;
}

void SdlPost::Reshow(const PostProcess& post) {
  SDL_SetRenderTarget(renderer_, nullptr);
  Copy(renderer_, shownPicture_, SDL_BLENDMODE_NONE);
  if (post.glow.on && post.glow.intensity > 0.0f) AddLight(post.glow);
  shownPost_ = post;
}

bool SdlPost::MakeLight(SDL_Texture* source, const GlowPost& glow) {
  const int down = std::max(1, glow.downscale);
  const Int2 brightSize = glm::max(screen_ / down, Int2(1));
  if ((modulationTruncates_ && !Ensure(bright_[0], brightSize, true)) ||
      !Ensure(bright_[1], brightSize, true) || !Ensure(light_[0], brightSize, true) ||
      (modulationTruncates_ && !Ensure(light_[1], brightSize, true)))
    return false;

  // Shrink, then the bright pass in one target: the shrunk frame multiplied in seven times
  // more, its eighth power. A GPU filters every scaled copy, so there the frame is shrunk
  // straight into the product, which saves a render target a frame (each costs the renderer a
  // flush, much of a GPU-less driver's frame); the software renderer samples the nearest texel
  // when it scales a tinted or blended copy, so there the frame is shrunk first on its own.
  const SDL_FRect whole{0, 0, static_cast<float>(brightSize.x), static_cast<float>(brightSize.y)};
  SDL_Texture* shrunk = source;
  if (modulationTruncates_) {
    SDL_SetRenderTarget(renderer_, bright_[0].texture);
    Copy(renderer_, source, SDL_BLENDMODE_NONE);
    shrunk = bright_[0].texture;
  }
  SDL_SetRenderTarget(renderer_, bright_[1].texture);
  Copy(renderer_, shrunk, SDL_BLENDMODE_NONE);
  {
    constexpr int kMultiplies = 7;
    Float2 none[kMultiplies];
    SDL_Color full[kMultiplies];
    for (int i = 0; i < kMultiplies; ++i) {
      none[i] = Float2(0.0f);
      full[i] = SDL_Color{255, 255, 255, 255};
    }
    SDL_SetTextureBlendMode(shrunk, SDL_BLENDMODE_MOD);
    CopyShifted(shrunk, whole, none, full, kMultiplies);
  }

  // The blur, across into light_[0], then down: into light_[1] on the software renderer, and on a
  // GPU straight onto the screen as the light is added (AddLight), one render target fewer.
  const float spacing = BlurSpacing(glow);
  Float2 shifts[kTaps];
  SDL_Color tints[kTaps];
  SDL_Texture* const from[2] = {bright_[1].texture, light_[0].texture};
  for (int axis = 0; axis < (modulationTruncates_ ? 2 : 1); ++axis) {
    for (int i = 0; i < kTaps; ++i) {
      const float d = static_cast<float>(i - kTaps / 2) * spacing;
      shifts[i] = axis == 0 ? Float2(d, 0.0f) : Float2(0.0f, d);
      tints[i] = SDL_Color{kWeights[i], kWeights[i], kWeights[i], 255};
    }
    SDL_Texture* src = from[axis];
    SDL_SetRenderTarget(renderer_, light_[axis].texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetTextureBlendMode(src, SDL_BLENDMODE_ADD);
    CopyShifted(src, whole, shifts, tints, kTaps);
  }
  return true;
}

float SdlPost::BlurSpacing(const GlowPost& glow) {
  float weightSum = 0.0f, weightSpread = 0.0f;
  for (int i = 0; i < kTaps; ++i) {
    weightSum += kWeights[i];
    weightSpread += kWeights[i] * static_cast<float>((i - kTaps / 2) * (i - kTaps / 2));
  }
  const int passes = std::max(0, glow.blurPasses);
  const float spread =
      std::sqrt(static_cast<float>(passes * (passes + 1) * (2 * passes + 1)) / 12.0f);
  return spread / std::sqrt(weightSpread / weightSum);
}

void SdlPost::AddLight(const GlowPost& glow) {
  // Add the light over the whole picture (on the software renderer more than once for a
  // strength above 1).
  const bool blurredDown = modulationTruncates_;
  SDL_Texture* light = blurredDown ? light_[1].texture : light_[0].texture;
  SDL_SetTextureBlendMode(light, SDL_BLENDMODE_ADD);
  const Int2 size = blurredDown ? light_[1].size : light_[0].size;
  const float texel = static_cast<float>(screen_.y) / static_cast<float>(std::max(size.y, 1));
  const float spacing = BlurSpacing(glow) * texel;
  const SDL_FRect screen{0, 0, static_cast<float>(screen_.x), static_cast<float>(screen_.y)};
  const float intensity = std::min(glow.intensity, 4.0f);
  if (!blurredDown) {
    // The blur's pass down, its taps tinted by the light's colour and strength: one draw at any
    // strength (a tap's tint is at most 80 in 255ths times it, so up to a strength of about 3.2
    // the light is exact; above, the brightest taps are held at 255 and it falls a little short).
    Float2 shifts[kTaps];
    SDL_Color tints[kTaps];
    for (int i = 0; i < kTaps; ++i) {
      shifts[i] = Float2(0.0f, static_cast<float>(i - kTaps / 2) * spacing);
      const float w = kWeights[i] / 255.0f * intensity;
      tints[i] =
          SDL_Color{Mod(glow.color.r * w), Mod(glow.color.g * w), Mod(glow.color.b * w), 255};
    }
    CopyShifted(light, screen, shifts, tints, kTaps);
    return;
  }
  float left = intensity;
  while (left > 0.0f) {
    const float k = std::min(left, 1.0f);
    SDL_SetTextureColorMod(light, Mod(glow.color.r * k), Mod(glow.color.g * k),
                           Mod(glow.color.b * k));
    SDL_RenderCopyF(renderer_, light, nullptr, nullptr);
    left -= k;
  }
  SDL_SetTextureColorMod(light, 255, 255, 255);
}

void SdlPost::Print(SDL_Texture* source, const PrinterPost& printer) {
  SDL_Texture* dest = SDL_GetRenderTarget(renderer_);
  const int tile = std::clamp(printer.tileSize, 2, 256);
  const Int2 count((screen_.x + tile - 1) / tile, (screen_.y + tile - 1) / tile);
  // One texel per tile, averaged by the linear shrink. A GPU takes the steps straight from the
  // frame, each copy shrinking it; the software renderer shrinks it first (as for the glow), and
  // the CPU's reference reads the shrunk tiles back.
  const bool shrinkFirst = modulationTruncates_ || printerStepsOnCpu_;
  if ((shrinkFirst && !Ensure(tiles_, count, false)) || !Ensure(steps_, count, false)) {
    Copy(renderer_, source, SDL_BLENDMODE_NONE);
    return;
  }
  const SDL_FRect shrunk{0, 0, static_cast<float>(screen_.x) / tile,
                         static_cast<float>(screen_.y) / tile};
  if (shrinkFirst) {
    SDL_SetRenderTarget(renderer_, tiles_.texture);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    Copy(renderer_, source, SDL_BLENDMODE_NONE, &shrunk);
  }

  SDL_Texture* stepped = steps_.texture;
  if (printerStepsOnCpu_) {
    const bool done = StepsOnCpu(printer, count);
    SDL_SetRenderTarget(renderer_, dest);
    if (!done) {
      Copy(renderer_, source, SDL_BLENDMODE_NONE);
      return;
    }
    stepped = upload_;
  } else {
    // The tiles lie in the corner `shrunk` of the texture they were shrunk into.
    if (shrinkFirst)
      StepsOnRenderer(printer, tiles_.texture,
                      SDL_FRect{0, 0, static_cast<float>(count.x), static_cast<float>(count.y)});
    else
      StepsOnRenderer(printer, source, shrunk);
    SDL_SetRenderTarget(renderer_, dest);
  }

  const SDL_FRect grown{0, 0, static_cast<float>(count.x * tile),
                        static_cast<float>(count.y * tile)};
  const float cover = std::clamp(printer.cover, 0.0f, 1.0f);
  if (cover < 1.0f) {
    Copy(renderer_, source, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(stepped, Mod(cover));
    Copy(renderer_, stepped, SDL_BLENDMODE_BLEND, &grown);
    SDL_SetTextureAlphaMod(stepped, 255);
  } else {
    Copy(renderer_, stepped, SDL_BLENDMODE_NONE, &grown);
  }

  MakeMask(printer);
  if (mask_) Copy(renderer_, mask_, SDL_BLENDMODE_MOD);
}

void SdlPost::StepsOnRenderer(const PrinterPost& printer, SDL_Texture* tiles, SDL_FRect rect) {
  const int levels = std::clamp(printer.colorLevel, 2, 256);
  const int steps = levels - 1;
  if (modulationTruncates_) {
    // Half a step, so that the truncation below rounds (still on the tiles' own target).
    const uint8_t half = static_cast<uint8_t>(127 / steps);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_ADD);
    SDL_SetRenderDrawColor(renderer_, half, half, half, 255);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  }
  SDL_SetRenderTarget(renderer_, steps_.texture);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // Each copy adds the step's number k; 255 / steps copies make its colour.
  const int copies = std::clamp(static_cast<int>(std::lround(255.0 / steps)), 1, 255);
  constexpr int kMaxCopies = 255;
  static const Float2 none[kMaxCopies] = {};  // the copies lie on each other
  SDL_Color tints[kMaxCopies];
  const uint8_t k = static_cast<uint8_t>(steps);
  std::fill(tints, tints + copies, SDL_Color{k, k, k, 255});
  SDL_SetTextureBlendMode(tiles, SDL_BLENDMODE_ADD);
  CopyShifted(tiles, rect, none, tints, copies);
}

bool SdlPost::StepsOnCpu(const PrinterPost& printer, Int2 count) {
  pixels_.resize(static_cast<size_t>(count.x) * count.y * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                           count.x * 4) != 0)
    return false;
  const int levels = std::clamp(printer.colorLevel, 2, 256);
  const float scale = (levels - 1) / 255.0f;
  for (size_t i = 0; i < pixels_.size(); i += 4)
    for (size_t c = 0; c < 3; ++c)
      pixels_[i + c] =
          static_cast<uint8_t>(std::lround(std::round(pixels_[i + c] * scale) / scale));
  if (!upload_ || uploadSize_ != count) {
    if (upload_) SDL_DestroyTexture(upload_);
    upload_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                count.x, count.y);
    uploadSize_ = upload_ ? count : Int2(0);
    if (upload_) SDL_SetTextureScaleMode(upload_, SDL_ScaleModeNearest);
  }
  if (!upload_) return false;
  return SDL_UpdateTexture(upload_, nullptr, pixels_.data(), count.x * 4) == 0;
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
