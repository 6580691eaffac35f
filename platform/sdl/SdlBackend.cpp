// The SDL2 backend: start-up, events, drawing, glyphs, audio and the operating-system services.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <type_traits>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "engine/AudioMixer.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderList.h"
#include "platform/sdl/SdlPost.h"

// The engine hands its vertex array straight to SDL_RenderGeometry.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
static_assert(std::is_same_v<decltype(RenderList::indices)::value_type, int>);

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChunkFrames = 512;
// Enough queued sound to ride out a slow frame, little enough that a tap's click is not late.
constexpr double kQueuedSeconds = 0.07;

const char* FontFile(FontFace face) {
  switch (face) {
    case FontFace::Text:
      return "wqy-microhei.ttc";
    case FontFace::Title:
      return "SmileySans-Oblique.ttf";
    case FontFace::Icons:
      return "MaterialIcons-Regular.ttf";
  }
  return "";
}

std::string WithSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  return folder;
}

std::string SdlString(char* text) {
  std::string s = text ? text : "";
  SDL_free(text);
  return s;
}

void LogSdlError(const char* what) {
  Log::Error(std::string(what) + ": " + SDL_GetError());
}

// Sends the process's standard error to nowhere for as long as it lives.
class QuietConsole {
 public:
  QuietConsole() {
#if defined(__unix__) || defined(__APPLE__)
    std::fflush(stderr);
    saved_ = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && null >= 0) dup2(null, 2);
    if (null >= 0) close(null);
#endif
  }
  ~QuietConsole() {
#if defined(__unix__) || defined(__APPLE__)
    std::fflush(stderr);
    if (saved_ >= 0) {
      dup2(saved_, 2);
      close(saved_);
    }
#endif
  }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::string SdlBackend::DataFolderFor(const std::string& override) {
  std::string folder = override;
  if (folder.empty()) folder = SdlString(SDL_GetPrefPath("Tessera", "Tessera"));
  return folder.empty() ? folder : WithSeparator(folder);
}

SdlBackend::SdlBackend(const SdlBackendOptions& options) : options_(options) {
  fontFolder_ = options_.fontFolderOverride;
  if (fontFolder_.empty()) fontFolder_ = SdlString(SDL_GetBasePath()) + "fonts/";
  fontFolder_ = WithSeparator(fontFolder_);

  dataFolder_ = DataFolderFor(options_.dataFolderOverride);
  if (dataFolder_.empty()) {
    LogSdlError("No preference folder, saving beside the game");
    dataFolder_ = "./";
  }

  if (options_.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // On Android the back key must reach the game (it closes panels) instead of ending the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // A finger arrives as the mouse; the game reads only that path.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");

  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    LogSdlError("SDL video could not start");
    return;
  }
  initedSubsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
  if (!options_.headless) {
    // With no display SDL falls back on its own to a video driver that opens no window, and the
    // game would run unseen and silent. Unless that driver was asked for by name, say so and
    // stop.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) &&
        (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
      Log::Error(
          "No display to open the game's window on: start it from a desktop session (X11 or "
          "Wayland), or play a replay script without a window with --headless --replay SCRIPT");
      return;
    }
  }
  // Desktop SDL starts with text input on; the game turns it on only while a field is edited,
  // so typing elsewhere produces nothing and phones keep their keyboard down.
  SDL_StopTextInput();

  if (TTF_Init() == 0)
    ttfInited_ = true;
  else
    Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());

  const Int2 size = glm::max(options_.windowSize, Int2(1));
  if (options_.headless) {
    target_ = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target_) {
      LogSdlError("Offscreen surface could not be created");
      return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    if (!renderer_) LogSdlError("Software renderer could not be created");
  } else {
    window_ = SDL_CreateWindow("Tessera", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                               size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      LogSdlError("Window could not be created");
      return;
    }
    const Uint32 vsync = options_.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!renderer_) {
      Log::Info(std::string("No accelerated renderer, drawing in software: ") + SDL_GetError());
      renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
      LogSdlError("Renderer could not be created");
      return;
    }
    SDL_RendererInfo info;
    // The software renderer reports vsync on a window surface it cannot pace, so only an
    // accelerated renderer's vsync is trusted to hold the frame rate.
    const Uint32 paced = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
      vsyncActive_ = options_.vsync && (info.flags & paced) == paced;
    OpenAudio();
  }
}

namespace {

int CloseAudioDevice(void* device) {
  SDL_CloseAudioDevice(static_cast<SDL_AudioDeviceID>(reinterpret_cast<uintptr_t>(device)));
  return 0;
}

}  // namespace

SdlBackend::~SdlBackend() {
  if (audioDevice_ != 0) {
    // Closing a device waits for its thread to finish the buffer it is playing (tens of
    // milliseconds), which would hold the window on screen after the player quit. The device is
    // silenced at once and closed on a thread of its own, or by the process's exit if that comes
    // first. Nothing is lost: sound is all that is left to it, and saves are done, flushed, by
    // the time the game quits. The audio subsystem stays up for that thread (quitting it would
    // wait for the close again), and ends with the process.
    SDL_PauseAudioDevice(audioDevice_, 1);
    SDL_ClearQueuedAudio(audioDevice_);
    void* device = reinterpret_cast<void*>(static_cast<uintptr_t>(audioDevice_));
    if (SDL_Thread* closer = SDL_CreateThread(CloseAudioDevice, "audio close", device))
      SDL_DetachThread(closer);
    else
      SDL_CloseAudioDevice(audioDevice_);
    audioDevice_ = 0;
  } else if (initedSubsystems_ & SDL_INIT_AUDIO) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  for (auto& [key, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
  if (ttfInited_) TTF_Quit();
  if (atlas_) SDL_DestroyTexture(atlas_);
  post_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (target_) SDL_FreeSurface(target_);
  if (window_) SDL_DestroyWindow(window_);
  if (initedSubsystems_ & SDL_INIT_VIDEO) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// ---- Events ----

Float2 SdlBackend::ToScreen(int windowX, int windowY) const {
  // Window coordinates are points on a high-DPI display; the game works in drawable pixels.
  // An event names a whole window coordinate, so we take its centre: the result always lies
  // strictly inside the screen, whichever way up it is counted.
  const Int2 screen = ScreenSize();
  Int2 window = screen;
  if (window_) SDL_GetWindowSize(window_, &window.x, &window.y);
  const Float2 scale = Float2(screen) / Float2(glm::max(window, Int2(1)));
  const float x = (windowX + 0.5f) * scale.x;
  const float y = (windowY + 0.5f) * scale.y;
  return Float2(x, static_cast<float>(screen.y) - y);
}

bool SdlBackend::PollEvents(InputState& input) {
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
        // What the window showed may be gone: the next frame is drawn even if it is the same.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN)
          redrawNeeded_ = true;
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        // The kept pictures under the glow are gone with the targets: the next frame is drawn
        // in full.
        redrawNeeded_ = true;
        break;
      case SDL_MOUSEMOTION:
        input.QueuePointerMove(ToScreen(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        input.QueuePointerDown(ToScreen(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        input.QueuePointerUp(ToScreen(e.button.x, e.button.y));
        break;
      case SDL_KEYDOWN: {
        KeyCode key = KeyCode::Count;
        bool repeats = false;  // held editing keys repeat; Escape and Home act once
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            key = KeyCode::Escape;
            break;
          case SDLK_HOME:
          case SDLK_AC_HOME:
            key = KeyCode::Home;
            break;
          case SDLK_BACKSPACE:
            key = KeyCode::Backspace;
            repeats = true;
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            key = KeyCode::Return;
            break;
          case SDLK_DELETE:
            key = KeyCode::Delete;
            repeats = true;
            break;
          case SDLK_LEFT:
            key = KeyCode::Left;
            repeats = true;
            break;
          case SDLK_RIGHT:
            key = KeyCode::Right;
            repeats = true;
            break;
          default:
            break;
        }
        if (key != KeyCode::Count && (!e.key.repeat || repeats))
          input.keyDown[static_cast<int>(key)] = true;
        break;
      }
      case SDL_TEXTINPUT:
        input.text += e.text.text;
        input.composition.clear();
        break;
      case SDL_TEXTEDITING:
        input.composition = e.edit.text;
        break;
      case SDL_TEXTEDITING_EXT:
        input.composition = e.editExt.text ? e.editExt.text : "";
        SDL_free(e.editExt.text);
        break;
      default:
        // Finger events are SDL's second report of the same touches; the mouse path has them.
        break;
    }
  }
  return running;
}

Int2 SdlBackend::ScreenSize() const {
  Int2 size(0);
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
  return size;
}

// ---- Drawing ----

void SdlBackend::UploadAtlas(const Image& atlas, int dirtyTop, int dirtyBottom) {
  if (!renderer_ || atlas.width <= 0 || atlas.height <= 0) return;
  assert(atlas.rgba.size() == static_cast<size_t>(atlas.width) * atlas.height * 4 &&
         "Image pixels do not match its size");
  const Int2 size(atlas.width, atlas.height);
  if (!atlas_ || atlasSize_ != size) {
    if (atlas_) SDL_DestroyTexture(atlas_);
    atlasSize_ = Int2(0);
    // RGBA32 names the byte order R, G, B, A in memory on any endianness, as Image stores it.
    atlas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x,
                               size.y);
    if (!atlas_) {
      LogSdlError("Atlas texture could not be created");
      return;
    }
    atlasSize_ = size;
  }
  // A new texture too takes only the rows named: the atlas names every row it has written
  // (engine/Sprite.h), and rows never written are never sampled, so sending them would only
  // cost time at start-up. The bottom row is taken as included: one row too many costs nothing,
  // one too few shows.
  const int top = std::max(dirtyTop, 0);
  const int bottom = std::min(dirtyBottom, size.y - 1);
  if (top > bottom) return;
  const int pitch = size.x * 4;
  const SDL_Rect rect{0, top, size.x, bottom - top + 1};
  if (SDL_UpdateTexture(atlas_, &rect, atlas.rgba.data() + static_cast<size_t>(top) * pitch,
                        pitch) != 0)
    LogSdlError("Atlas upload failed");
}

bool SdlBackend::NeedsRedraw() const {
  return redrawNeeded_ || captureRequested_;
}

void SdlBackend::KeepFrame() {
  keptFrame_ = true;
}

void SdlBackend::Draw(const RenderList& list) {
  if (!renderer_) return;
  redrawNeeded_ = false;
  keptFrame_ = false;
  if (!post_) post_ = std::make_unique<SdlPost>(renderer_, options_.printerStepsOnCpu);
  const bool post = post_->Begin(list.post, ScreenSize());
  SDL_SetRenderDrawColor(renderer_, ColorByte(list.clearColor.r), ColorByte(list.clearColor.g),
                         ColorByte(list.clearColor.b), ColorByte(list.clearColor.a));
  SDL_RenderClear(renderer_);

  const int vertexTotal = static_cast<int>(list.vertices.size());
  const int indexTotal = static_cast<int>(list.indices.size());
  // Draws the part of every batch that lies in the frame's indices [from, to).
  auto drawIndices = [&](int from, int to) {
    for (const DrawBatch& b : list.batches) {
      const bool inside = b.vertexStart >= 0 && b.vertexCount >= 0 && b.indexStart >= 0 &&
                          b.indexCount >= 0 && b.vertexStart + b.vertexCount <= vertexTotal &&
                          b.indexStart + b.indexCount <= indexTotal;
      assert(inside && "A draw batch points outside its render list");
      const int start = std::max(b.indexStart, from);
      const int end = std::min(b.indexStart + b.indexCount, to);
      if (!inside || start >= end) continue;
      if (atlas_)
        SDL_SetTextureBlendMode(atlas_, b.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                                        : b.blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                                       : SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(renderer_, atlas_,
                         reinterpret_cast<const SDL_Vertex*>(list.vertices.data() + b.vertexStart),
                         b.vertexCount, list.indices.data() + start, end - start);
      // The software renderer tints a triangle by setting the texture's colour and alpha mod
      // and may leave them set, which would tint the next batch; so every batch starts from
      // none.
      if (atlas_) {
        SDL_SetTextureColorMod(atlas_, 255, 255, 255);
        SDL_SetTextureAlphaMod(atlas_, 255);
      }
    }
  };
  // With the printer look the frame is drawn in two parts: the world and the backdrop, which
  // get the look, then the interface, sharp over the printed picture.
  const int printedEnd = list.post.printer.printedIndexEnd;
  const bool split = post && list.post.printer.on;
  const int middle = split && printedEnd >= 0 ? std::min(printedEnd, indexTotal) : indexTotal;
  drawIndices(0, middle);
  if (split) {
    post_->PrintFrame(list.post);
    drawIndices(middle, indexTotal);
  }

  if (post) post_->Finish(list.post);
  Present();
}

bool SdlBackend::Reshow(const RenderList& list) {
  if (!renderer_ || !post_ || !post_->CanReshow(list.post, ScreenSize())) return false;
  redrawNeeded_ = false;
  keptFrame_ = false;
  post_->Reshow(list.post);
  Present();
  return true;
}

void SdlBackend::Present() {
  // A window's pixels can only be read back before the present, which may discard the back
  // buffer. Headless, the surface keeps the frame, so it is read only when someone asks.
  if (options_.headless) {
    hasFrame_ = true;
  } else if (captureRequested_) {
    captureRequested_ = false;
    hasFrame_ = Capture(frame_);
  }
  SDL_RenderPresent(renderer_);
}

bool SdlBackend::Capture(Image& into) {
  const Int2 size = ScreenSize();
  if (size.x <= 0 || size.y <= 0) return false;
  if (into.width != size.x || into.height != size.y) into = Image(size.x, size.y);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, into.rgba.data(),
                           size.x * 4) != 0) {
    LogSdlError("Frame could not be read back");
    return false;
  }
  return true;
}

bool SdlBackend::ReadFrame(Image& out) {
  if (!hasFrame_) return false;
  if (options_.headless) return Capture(out);
  out = frame_;
  return true;
}

// ---- Fonts ----

bool SdlBackend::OpensFolders() const {
#ifdef __EMSCRIPTEN__
  return false;  // a page has no file manager to show: its files become downloads
#else
  return true;
#endif
}

bool SdlBackend::OpenFolder(const std::string& folder) {
  if (!OpensFolders()) return false;
  // The system opens a file address with its file manager.
  if (SDL_OpenURL(("file://" + folder).c_str()) == 0) return true;
  Log::Error("The folder " + folder + " could not be shown: " + SDL_GetError());
  return false;
}

void SdlBackend::SetFontFolder(std::string folder) {
  fontFolder_ = WithSeparator(std::move(folder));
  for (auto& [key, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
  fonts_.clear();
}

TTF_Font* SdlBackend::Font(FontFace face, int pixelSize) {
  return OpenedFont(static_cast<int>(face), FontFile(face), pixelSize);
}

TTF_Font* SdlBackend::FallbackFont(int pixelSize) {
  // Monochrome outlines like the other faces, so an emoji in a name takes the label's colour and
  // sits in the same glyph atlas as the letters around it.
  constexpr int kFallbackKey = 1000;
  return OpenedFont(kFallbackKey, "Symbola_hint.ttf", pixelSize);
}

TTF_Font* SdlBackend::OpenedFont(int key, const char* file, int pixelSize) {
  if (!ttfInited_ || pixelSize <= 0 || pixelSize > 1024) return nullptr;
  // One open font per face, set to each size as it is asked for: opening the large CJK face
  // again for every size the labels use would read and parse it each time, most of the game's
  // start-up. The glyph cache keeps what is drawn, so sizes change rarely.
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    // SDL_ttf sizes at 72 dpi, so the point size is the em size in pixels.
    const std::string path = fontFolder_ + file;
    TTF_Font* opened = TTF_OpenFontIndex(path.c_str(), pixelSize, 0);
    if (!opened) Log::Error("Font " + path + " could not be opened: " + TTF_GetError());
    // A failure is remembered too, so a missing file is reported once and not retried per glyph.
    it = fonts_.emplace(key, OpenFont{opened, pixelSize}).first;
  }
  OpenFont& f = it->second;
  if (f.font && f.size != pixelSize) {
    if (TTF_SetFontSize(f.font, pixelSize) != 0) return nullptr;
    f.size = pixelSize;
  }
  return f.font;
}

bool SdlBackend::RenderGlyph(FontFace face, int pixelSize, uint32_t codepoint, GlyphBitmap& out) {
  TTF_Font* font = Font(face, pixelSize);
  if (font && !TTF_GlyphIsProvided32(font, codepoint) && face != FontFace::Icons) {
    // A character the game's faces lack, typed into a name (an emoji): the fallback face draws
    // it, so it shows as itself rather than as a replacement mark.
    TTF_Font* fallback = FallbackFont(pixelSize);
    if (fallback && TTF_GlyphIsProvided32(fallback, codepoint)) font = fallback;
  }
  if (!font || !TTF_GlyphIsProvided32(font, codepoint)) return false;
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return false;
  out.image = Image();
  out.bearingX = 0;
  out.bearingY = 0;
  out.advance = advance;

  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
  if (!rendered) return true;  // nothing to draw, e.g. a zero-width mark
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!surface) return true;

  // SDL_ttf lays the glyph out as a one-letter line: the pen starts far enough right for a left
  // overhang to fit, and the baseline sits at the ascent, lower when the glyph rises above it.
  const int penX = std::max(0, -minX);
  const int baseline = TTF_FontAscent(font) + std::max(0, maxY - TTF_FontAscent(font));

  // Crop to the ink, so the atlas holds no empty line box around every letter.
  const uint8_t* pixels = static_cast<const uint8_t*>(surface->pixels);
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right >= left) {
    out.image = Image(right - left + 1, bottom - top + 1);
    for (int y = top; y <= bottom; ++y) {
      const uint8_t* src = pixels + static_cast<size_t>(y) * surface->pitch + left * 4;
      std::copy(src, src + out.image.width * 4,
                out.image.rgba.begin() + static_cast<size_t>(y - top) * out.image.width * 4);
    }
    out.bearingX = left - penX;
    out.bearingY = baseline - top;
  }
  SDL_FreeSurface(surface);
  return true;
}

FontMetrics SdlBackend::Metrics(FontFace face, int pixelSize) {
  FontMetrics m;
  if (TTF_Font* font = Font(face, pixelSize)) {
    m.ascent = TTF_FontAscent(font);
    m.descent = -TTF_FontDescent(font);
    m.lineSkip = TTF_FontLineSkip(font);
  }
  return m;
}

// ---- Audio ----

void SdlBackend::OpenAudio() {
  // The sound libraries under SDL print their own complaints straight to the console when a
  // machine has no sound device (a screenful of lines before ours); they are held back while
  // the device opens, and the one line after says what happened.
  std::string failure;
  {
    QuietConsole quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      failure = std::string("No audio, playing silently: ") + SDL_GetError();
    } else {
      initedSubsystems_ |= SDL_INIT_AUDIO;
      if (!OpenAudioDevice())
        failure = std::string("No audio device, playing silently: ") + SDL_GetError();
    }
  }
  if (!failure.empty()) {
    Log::Error(failure);
    return;
  }
  mixBuffer_.assign(static_cast<size_t>(kChunkFrames) * 2, 0.0f);
}

bool SdlBackend::OpenAudioDevice() {
  SDL_AudioSpec want{};
  want.freq = kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = nullptr;  // we queue from the main thread; the mixer is not thread-safe
  SDL_AudioSpec have{};
  audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (audioDevice_ == 0) return false;
  SDL_PauseAudioDevice(audioDevice_, 0);
  lastSound_ = Now();
  return true;
}

void SdlBackend::PumpAudio(float deltaTime) {
  const bool sounding = AudioMixer::AnyPlaying();
  // The first sound after a rest opens the device again (a few milliseconds, once).
  if (audioResting_ && sounding) {
    audioResting_ = false;
    if (!OpenAudioDevice())
      Log::Error(std::string("The audio device did not open again: ") + SDL_GetError());
  }
  if (sounding) lastSound_ = Now();
  if (audioDevice_ == 0) {
    AudioMixer::Advance(deltaTime);
    return;
  }
  const Uint32 target = static_cast<Uint32>(kQueuedSeconds * kSampleRate) * 2 * sizeof(float);
  const Uint32 chunkBytes = static_cast<Uint32>(mixBuffer_.size() * sizeof(float));
  // Bounded, so a device that stops draining cannot hold the frame here.
  for (int i = 0; i < 16 && SDL_GetQueuedAudioSize(audioDevice_) < target; ++i) {
    AudioMixer::Mix(mixBuffer_.data(), kChunkFrames, kSampleRate);
    if (SDL_QueueAudio(audioDevice_, mixBuffer_.data(), chunkBytes) != 0) break;
  }
}

// ---- Services ----

std::string SdlBackend::GetClipboardText() {
  return SdlString(SDL_GetClipboardText());
}

void SdlBackend::SetClipboardText(std::string_view text) {
  // SDL takes a C string: anything after a NUL would be lost anyway, so cut there on purpose.
  std::string copy(text.substr(0, text.find('\0')));
  if (SDL_SetClipboardText(copy.c_str()) != 0) LogSdlError("Clipboard could not be set");
}

void SdlBackend::StartTextInput() {
  SDL_StartTextInput();
}

void SdlBackend::StopTextInput() {
  SDL_StopTextInput();
}

double SdlBackend::Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlBackend::WaitForEvent(double seconds) {
  if (options_.headless) return;
  // After a second without a voice, what is still queued is silence: nothing is cut off.
  if (audioDevice_ != 0 && !AudioMixer::AnyPlaying() && Now() - lastSound_ > 1.0) {
    SDL_CloseAudioDevice(audioDevice_);
    audioDevice_ = 0;
    audioResting_ = true;
  }
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000.0));
}

bool SdlBackend::EventPending() {
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void SdlBackend::LimitFrameRate(double frameStartSeconds) {
  if (options_.headless) return;
  // A kept frame presented nothing, so no vsync waited for the display: the loop waits here,
  // at the target rate or at 60 frames a second when none is set.
  if (!keptFrame_ && (targetFrameRate_ <= 0 || vsyncActive_)) return;
  const int fps = targetFrameRate_ > 0 ? targetFrameRate_ : 60;
  const double left = frameStartSeconds + 1.0 / fps - Now();
  // SDL_Delay sleeps whole milliseconds and may oversleep by one; undershooting keeps the pace.
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}
