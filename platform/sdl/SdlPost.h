// The frame's post-processing on SDL's renderer: the glow and the printer look, built only from
// render targets, scaled copies, colour modulation and the standard blend modes, so the software
// renderer of headless runs draws them as well as a phone's GPU.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/RenderList.h"

struct SDL_Renderer;
struct SDL_Texture;

class SdlPost {
 public:
  explicit SdlPost(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlPost();
  SdlPost(const SdlPost&) = delete;
  SdlPost& operator=(const SdlPost&) = delete;

  // Points the renderer at the offscreen frame when `post` asks for any step; false (and the
  // renderer left on the screen) when there is nothing to do or no target can be made.
  bool Begin(const PostProcess& post, Int2 screen);
  // With the printer look on: redraws what the offscreen frame holds so far (the world and the
  // backdrop) through the look, and points the renderer at the printed picture, for the
  // interface to be drawn over it sharp.
  void PrintFrame(const PostProcess& post);
  // Draws the finished picture to the screen with its glow.
  void Finish(const PostProcess& post);

 private:
  struct Target {
    SDL_Texture* texture = nullptr;
    Int2 size{0};
  };
  bool Ensure(Target& t, Int2 size, bool linear);
  void Release(Target& t);
  // Adds the blurred bright light of `source` into the current render target.
  void Glow(SDL_Texture* source, const GlowPost& glow);
  // Draws `source` through the printer look into the current render target.
  void Print(SDL_Texture* source, const PrinterPost& printer);
  void MakeMask(const PrinterPost& printer);

  SDL_Renderer* renderer_;
  Int2 screen_{0};
  Target frame_;                   // the frame as the game drew it
  Target printed_;                 // the printed world and backdrop, the interface over it
  bool printedFrame_ = false;      // this frame went through PrintFrame
  Target small_[2];                // the bright pass and its blur, ping-ponged
  Target tiles_;                   // one texel per printer tile
  SDL_Texture* levels_ = nullptr;  // the tiles with their colours cut to steps
  Int2 levelsSize_{0};
  SDL_Texture* mask_ = nullptr;  // the tile pattern over the whole screen
  Int2 maskSize_{0};
  int maskTile_ = 0, maskMode_ = -1;
  std::vector<uint8_t> pixels_;  // the tiles read back, reused from frame to frame
};
