// The floor the game is measured against: a bare SDL program that opens the same window with the
// same renderer as the game.
//
//   tessera_bare_window                presents one cleared frame and quits: the floor for
//                                      start-up, timed as a whole process beside
//                                      `tessera --frames 1` (see bench/README.md)
//   tessera_bare_window --idle         then stays open, waiting for events until it is closed:
//                                      the floor for a screen left alone (bench/still-check)
//   tessera_bare_window --draw DUMP [--frames N]
//                                      draws the frame the game dumped (platform/sdl/FrameDump.h)
//                                      N times (default 300) at 60 a second, exactly its
//                                      vertices and batches from its atlas, and prints the
//                                      main-thread CPU time a frame as the game's probe does
//                                      (bench/frame-probe)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/FrameDump.h"
#include "platform/sdl/FrameProbe.h"

namespace {

// Warm-up frames drawn before the timing starts: the renderer's first uses of its shaders and
// the atlas's first trip to the device are start-up, not a frame's cost.
constexpr int kWarmUpFrames = 30;

SDL_BlendMode SdlBlend(BlendMode b) {
  switch (b) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::Opaque:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

int DrawDump(SDL_Renderer* renderer, const std::string& folder, int frames) {
  FrameDump dump;
  std::string why;
  if (!ReadFrameDump(folder, dump, &why)) {
    std::fprintf(stderr, "tessera_bare_window: %s\n", why.c_str());
    return 1;
  }
  if (dump.glow || dump.printer)
    std::fprintf(stderr,
                 "tessera_bare_window: the dumped frame asks for a glow or the printer "
                 "look, which this program does not draw\n");
  SDL_Texture* atlas = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         dump.atlas.width, dump.atlas.height);
  if (!atlas || SDL_UpdateTexture(atlas, nullptr, dump.atlas.rgba.data(), dump.atlas.width * 4)) {
    std::fprintf(stderr, "tessera_bare_window: the atlas did not load: %s\n", SDL_GetError());
    return 1;
  }
  const auto* vertices = reinterpret_cast<const SDL_Vertex*>(dump.vertices.data());
  FrameProbe probe(true, static_cast<size_t>(frames));
  for (int n = 0; n < kWarmUpFrames + frames; ++n) {
    if (n == kWarmUpFrames) probe.Clear();
    probe.Begin();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_QUIT) n = kWarmUpFrames + frames;
    }
    SDL_SetRenderDrawColor(renderer, dump.clear[0], dump.clear[1], dump.clear[2], dump.clear[3]);
    SDL_RenderClear(renderer);
    for (const DrawBatch& b : dump.batches) {
      SDL_SetTextureBlendMode(atlas, SdlBlend(b.blend));
      SDL_RenderGeometry(renderer, atlas, vertices + b.vertexStart, b.vertexCount,
                         dump.indices.data() + b.indexStart, b.indexCount);
    }
    SDL_RenderPresent(renderer);
    probe.End();
  }
  std::printf("%s\n", probe.Summary().c_str());
  SDL_DestroyTexture(atlas);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  bool idle = false;
  std::string draw;
  int frames = 300;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--idle")) {
      idle = true;
    } else if (!std::strcmp(argv[i], "--draw") && i + 1 < argc) {
      draw = argv[++i];
    } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr,
                   "usage: tessera_bare_window [--idle | --draw DUMP_FOLDER [--frames N]]\n");
      return 2;
    }
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "SDL video could not start: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Tessera", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 1080, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    std::fprintf(stderr, "Window could not be created: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "Renderer could not be created: %s\n", SDL_GetError());
    return 1;
  }
  int code = 0;
  if (!draw.empty()) {
    code = DrawDump(renderer, draw, frames > 0 ? frames : 1);
  } else {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 30, 24, 51, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    while (idle && SDL_WaitEvent(&e)) {
      if (e.type == SDL_QUIT) break;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
      }
    }
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return code;
}
