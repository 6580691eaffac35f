// The test backend: made-up glyph metrics, an in-memory clipboard and silent audio.
#include "platform/null/NullBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/AudioMixer.h"

namespace {

int Scaled(int size, float factor) {
  return static_cast<int>(std::lround(size * factor));
}

bool IsBlank(uint32_t c) {
  return c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000;
}

}  // namespace

NullBackend::NullBackend(std::string dataFolder, Int2 screenSize)
    : dataFolder_(std::move(dataFolder)), screenSize_(screenSize) {
  // Callers join file names straight onto the folder, as they do with SDL's pref path.
  if (!dataFolder_.empty() && dataFolder_.back() != '/' && dataFolder_.back() != '\\')
    dataFolder_ += '/';
}

bool NullBackend::PollEvents(InputState&) {
  return !quitRequested_;
}

void NullBackend::UploadAtlas(const Image&, int, int) {
  ++atlasUploadCount_;
}

void NullBackend::Draw(const RenderList&) {
  ++drawCount_;
}

bool NullBackend::RenderGlyph(FontFace, int pixelSize, uint32_t codepoint, GlyphBitmap& out) {
  const bool control = codepoint < 0x20 || (codepoint >= 0x7F && codepoint < 0xA0);
  const bool surrogate = codepoint >= 0xD800 && codepoint <= 0xDFFF;
  if (pixelSize <= 0 || control || surrogate || codepoint > 0x10FFFF) return false;

  const bool ascii = codepoint < 0x80;
  out.advance = ascii ? Scaled(pixelSize, 0.5f) : pixelSize;
  out.image = Image();
  out.bearingX = 0;
  out.bearingY = 0;
  if (IsBlank(codepoint)) return true;

  // A box one tenth of the size in from each side, standing on the baseline; at least one pixel
  // so that tiny sizes still show ink.
  const int inset = Scaled(pixelSize, 0.1f);
  const int width = std::max(1, out.advance - 2 * inset);
  const int height = std::max(1, Scaled(pixelSize, ascii ? 0.7f : 0.8f));
  out.bearingX = inset;
  out.bearingY = height;
  out.image = Image(width, height);
  out.image.Fill(Rgba(1.0f));
  return true;
}

FontMetrics NullBackend::Metrics(FontFace, int pixelSize) {
  FontMetrics m;
  m.ascent = Scaled(pixelSize, 0.8f);
  m.descent = Scaled(pixelSize, 0.2f);
  m.lineSkip = pixelSize + Scaled(pixelSize, 0.15f);
  return m;
}

void NullBackend::PumpAudio(float deltaTime) {
  AudioMixer::Advance(deltaTime);
}
