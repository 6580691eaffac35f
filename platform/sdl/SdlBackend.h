// The SDL2 backend: a window (or, headless, an offscreen surface) drawn with SDL_RenderGeometry
// from one atlas texture, mouse and touch as one pointer, SDL_ttf glyphs, queued audio.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Backend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct _TTF_Font;
class SdlPost;

struct SdlBackendOptions {
  // Headless runs on SDL's dummy video driver with the software renderer drawing into a surface
  // of windowSize pixels: no display, no sound, and frames that are the same on every run.
  bool headless = false;
  // The window size in screen coordinates, or the frame size in pixels when headless.
  Int2 windowSize{540, 1080};
  // Where the save files go; empty means SDL's per-user preference folder.
  std::string dataFolderOverride;
  // Where the three font files are; empty means "fonts/" beside the binary.
  std::string fontFolderOverride;
  bool vsync = true;
  // The printer's colour steps taken on the CPU from the tiles read back, instead of on the
  // renderer: the reference the renderer's own steps are compared with.
  bool printerStepsOnCpu = false;
};

class SdlBackend : public Backend {
 public:
  explicit SdlBackend(const SdlBackendOptions& options = {});
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // False when SDL, the window or the renderer could not start; the log says why.
  bool Ready() const { return renderer_ != nullptr; }
  bool Headless() const { return options_.headless; }

  bool PollEvents(InputState& input) override;
  Int2 ScreenSize() const override;

  void UploadAtlas(const Image& atlas, int dirtyTop, int dirtyBottom) override;
  void Draw(const RenderList& list) override;
  void KeepFrame() override;
  bool Reshow(const RenderList& list) override;
  bool NeedsRedraw() const override;
  // The frame captured by the last Draw: every frame when headless, otherwise the first frame
  // drawn after RequestCapture().
  bool ReadFrame(Image& out) override;
  void RequestCapture() { captureRequested_ = true; }

  // The bitmap is cropped to its ink; bearingX/bearingY place its top-left corner relative to
  // the pen on the baseline (x right, y up), so a space comes back with an empty image.
  bool RenderGlyph(FontFace face, int pixelSize, uint32_t codepoint, GlyphBitmap& out) override;
  FontMetrics Metrics(FontFace face, int pixelSize) override;
  void SetFontFolder(std::string folder);

  // Keeps the device's queue a few frames deep; without a device (or headless) the voices just
  // move on with game time.
  void PumpAudio(float deltaTime) override;
  bool AudioActive() const { return audioDevice_ != 0 || audioResting_; }

  std::string GetClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  void StartTextInput() override;
  void StopTextInput() override;

  void SetTargetFrameRate(int fps) override { targetFrameRate_ = fps; }
  bool OpensFolders() const override;
  bool OpenFolder(const std::string& folder) override;
  std::string DataFolder() override { return dataFolder_; }

  // Seconds on SDL's high-resolution clock.
  static double Now();
  // The data folder a backend with this override uses, with a trailing separator, or nothing
  // when the system has no preference folder; callable before any backend exists.
  static std::string DataFolderFor(const std::string& override);
  // Sleeps out the rest of a frame that began at frameStartSeconds (from Now()) when the target
  // frame rate is set and presentation is not already paced by vsync, or when the frame was kept
  // rather than presented. Headless runs never wait.
  void LimitFrameRate(double frameStartSeconds);
  // A resting loop (Game::RestSeconds): sleeps until an event arrives or `seconds` pass; the
  // event stays queued for the next frame. A sound device silent for a second is closed for the
  // rest (its thread would wake for every buffer of silence) and opened again by the next sound.
  void WaitForEvent(double seconds);
  // Whether an event waits to be read, without reading it (a loop that cannot sleep, such as a
  // browser's frame callback, looks before it runs a frame).
  virtual bool EventPending();

 private:
  _TTF_Font* Font(FontFace face, int pixelSize);
  // The face for characters the text faces lack (emoji, rare symbols), or null without it.
  _TTF_Font* FallbackFont(int pixelSize);
  _TTF_Font* OpenedFont(int key, const char* file, int pixelSize);
  void OpenAudio();
  bool OpenAudioDevice();
  bool Capture(Image& into);
  // The capture and the present that end every drawn frame.
  void Present();
  Float2 ToScreen(int windowX, int windowY) const;

  SdlBackendOptions options_;
  uint32_t initedSubsystems_ = 0;
  bool ttfInited_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Surface* target_ = nullptr;  // headless only
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* atlas_ = nullptr;
  std::unique_ptr<SdlPost> post_;  // the glow and the printer look
  Int2 atlasSize_{0, 0};
  bool vsyncActive_ = false;
  int targetFrameRate_ = 0;

  bool captureRequested_ = false;
  bool redrawNeeded_ = true;
  bool keptFrame_ = false;
  bool hasFrame_ = false;
  Image frame_;  // the captured window frame; headless frames are read from the surface

  std::string fontFolder_;
  struct OpenFont {
    _TTF_Font* font = nullptr;
    int size = 0;  // the pixel size it is set to now
  };
  std::map<int, OpenFont> fonts_;  // by face

  uint32_t audioDevice_ = 0;
  bool audioResting_ = false;  // closed while the game rests; the next sound opens it again
  double lastSound_ = 0.0;     // when a voice last played, on Now()'s clock
  std::vector<float> mixBuffer_;

  std::string dataFolder_;
};
