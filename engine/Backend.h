// The interface a platform implements for the engine: events in, frames and sound out, and the
// operating-system services (clipboard, text input, fonts). The SDL2 backend serves the game and
// the replay driver; the null backend serves the tests.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Image.h"
#include "engine/Math.h"

class RenderList;
struct InputState;

// The three faces the game ships with.
enum class FontFace : uint8_t { Text = 0, Title = 1, Icons = 2 };

struct GlyphBitmap {
  // Coverage as white pixels with alpha; empty for a glyph with no ink (a space).
  Image image;
  // Metrics in pixels at the requested size: pen offset to the bitmap's top-left corner
  // (x right, y up from the baseline) and the advance to the next pen position.
  int bearingX = 0;
  int bearingY = 0;
  int advance = 0;
};

struct FontMetrics {
  int ascent = 0;   // pixels above the baseline
  int descent = 0;  // pixels below the baseline (positive)
  int lineSkip = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Reads pending events into the input state for this frame. Returns false when the player
  // closed the window.
  virtual bool PollEvents(InputState& input) = 0;
  // The drawable size in pixels.
  virtual Int2 ScreenSize() const = 0;

  // Frames. The atlas image is uploaded whenever rows of it change; `dirtyTop` and
  // `dirtyBottom` bound the rows that changed since the last upload. Only those rows are sent,
  // to a new texture as well: rows never named were never written and are never sampled.
  virtual void UploadAtlas(const Image& atlas, int dirtyTop, int dirtyBottom) = 0;
  virtual void Draw(const RenderList& list) = 0;
  // A frame whose drawing is the same as the one on screen is not drawn again: the backend is
  // told so instead, and keeps showing what is there (pacing the loop itself, as no present
  // waits for the display). It may still ask for a real draw (its window was uncovered, or a
  // capture is pending).
  virtual void KeepFrame() {}
  virtual bool NeedsRedraw() const { return false; }
  // A frame that draws the same as the one on screen under another glow (a pulse rising over a
  // still screen): a backend that kept the picture under the light shows it again with the new
  // light and says true; false, and the frame is drawn in full.
  virtual bool Reshow(const RenderList&) { return false; }
  // Copies the last drawn frame into `out` (RGBA, rows top to bottom); false when the backend
  // draws nothing.
  virtual bool ReadFrame(Image& out) = 0;

  // Fonts: rasterise one code point at a pixel size. False when the face lacks the glyph.
  virtual bool RenderGlyph(FontFace face, int pixelSize, uint32_t codepoint, GlyphBitmap& out) = 0;
  virtual FontMetrics Metrics(FontFace face, int pixelSize) = 0;

  // Sound: called once per frame; the backend pulls mixed samples from the engine's mixer as its
  // device needs them.
  virtual void PumpAudio(float deltaTime) = 0;

  // Clipboard and text input.
  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(std::string_view text) = 0;
  virtual void StartTextInput() = 0;
  virtual void StopTextInput() = 0;

  virtual void SetTargetFrameRate(int fps) {}
  // A file the player made (an exported picture) offered as a download where the platform has
  // downloads (the browser): true when it was handed over. Elsewhere it already lies where the
  // game wrote it.
  virtual bool OfferDownload(const std::string& path) { return false; }
  // Whether the platform can show the player a folder of files (a desktop's file manager), and
  // showing one: true when it was opened.
  virtual bool OpensFolders() const { return false; }
  virtual bool OpenFolder(const std::string& folder) { return false; }
  // The private data folder for the save files, with a trailing separator.
  virtual std::string DataFolder() = 0;
};
