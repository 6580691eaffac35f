// The frame's post-processing on SDL's renderer: the glow and the printer look, built only from
// render targets, scaled copies, colour modulation and the standard blend modes, so the software
// renderer of headless runs draws them as well as a phone's GPU. Nothing is read back to the CPU
// while a frame is drawn.
#pragma once

#include <cstdint>
#include <vector>

#include <SDL_render.h>

#include "engine/Math.h"
#include "engine/RenderList.h"

class SdlPost {
 public:
  // `printerStepsOnCpu`: the printer's colour steps are taken by reading the tiles back and
  // cutting them on the CPU, as a reference for the renderer's own steps (tests compare them).
  explicit SdlPost(SDL_Renderer* renderer, bool printerStepsOnCpu = false);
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
  // Whether the picture held from the last frame can be shown again as it is, under a glow of
  // another strength or colour: the frame drew the same triangles through the same printer look
  // at the same size, so only the last step (adding the light) is done again.
  bool CanReshow(const PostProcess& post, Int2 screen) const;
  // Shows the kept picture again with `post`'s glow (after CanReshow said yes).
  void Reshow(const PostProcess& post);

 private:
  struct Target {
    SDL_Texture* texture = nullptr;
    Int2 size{0};
  };
  bool Ensure(Target& t, Int2 size, bool linear);
  void Release(Target& t);
  // Makes the blurred bright light of `source` in light_[1]; false when no target could be made.
  bool MakeLight(SDL_Texture* source, const GlowPost& glow);
  // Adds the light made by MakeLight into the current render target at `glow`'s strength.
  void AddLight(const GlowPost& glow);
  // Draws `source` through the printer look into the current render target.
  void Print(SDL_Texture* source, const PrinterPost& printer);
  // The tiles' colours cut to steps into steps_, on the renderer from `tiles` drawn over `rect`
  // (the tiles themselves, or the frame shrunk by the copies); or on the CPU from tiles_.
  void StepsOnRenderer(const PrinterPost& printer, SDL_Texture* tiles, SDL_FRect rect);
  bool StepsOnCpu(const PrinterPost& printer, Int2 count);
  void MakeMask(const PrinterPost& printer);
  // Queues `count` copies of the whole of `texture` over `rect` shifted by `offsets[i]`, each
  // tinted by `tints[i]` (one value for all three channels), as one draw.
  void CopyShifted(SDL_Texture* texture, SDL_FRect rect, const Float2* offsets,
                   const SDL_Color* tints, int count);
  // The blur: five taps with weights 32, 56, 80, 56 and 32 (in 255ths, a rounded bell; big
  // weights, since every tinted copy loses a fraction of a value to the renderer's whole numbers
  // and small ones would lose most of the faint light), one pass across and one down. The taps
  // stand BlurSpacing texels apart: more passes asked of the glow spread it further, as the
  // square root of the sum of their squares did for the earlier blur of repeated crosses.
  static constexpr int kTaps = 5;
  static constexpr uint8_t kWeights[kTaps] = {32, 56, 80, 56, 32};
  static float BlurSpacing(const GlowPost& glow);

  SDL_Renderer* renderer_;
  bool printerStepsOnCpu_;
  // The software renderer truncates a modulated colour, GPUs round it to nearest; the colour
  // steps need to know which.
  bool modulationTruncates_ = false;
  Int2 screen_{0};
  Target frame_;               // the frame as the game drew it
  Target printed_;             // the printed world and backdrop, the interface over it
  bool printedFrame_ = false;  // this frame went through PrintFrame
  Target bright_[2];           // the frame shrunk (software renderer only), then its bright pass
  Target light_[2];            // the bright pass blurred across, then down (software renderer)
  bool lightMade_ = false;     // light_[1] holds the light of the picture on screen
  // What the picture kept from the last frame was drawn with, for CanReshow.
  SDL_Texture* shownPicture_ = nullptr;
  PostProcess shownPost_;
  Int2 shownScreen_{0};
  Target tiles_;                   // one texel per printer tile
  Target steps_;                   // the tiles with their colours cut to steps
  SDL_Texture* upload_ = nullptr;  // the CPU's steps, when they are taken there
  Int2 uploadSize_{0};
  SDL_Texture* mask_ = nullptr;  // the tile pattern over the whole screen
  Int2 maskSize_{0};
  int maskTile_ = 0, maskMode_ = -1;
  std::vector<uint8_t> pixels_;       // the tiles read back, for the CPU's steps only
  std::vector<SDL_Vertex> vertices_;  // reused from frame to frame
  std::vector<int> indices_;
};
