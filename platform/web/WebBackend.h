// The game in a phone's browser: the SDL backend drawing into the page's canvas, with the page
// (web/page/) doing what SDL cannot do there. The page reads the finger, the phone's keyboard,
// the browser's clipboard and the back gesture and queues them; every frame this backend hands
// the queue to SDL's event path, so a tap reaches the game exactly as a desktop click does.
#pragma once

#include <string>

#include "platform/sdl/SdlBackend.h"

class WebBackend : public SdlBackend {
 public:
  explicit WebBackend(const SdlBackendOptions& options);

  bool PollEvents(InputState& input) override;
  bool EventPending() override;
  void Draw(const RenderList& list) override;

  // Until the full faces have arrived the text face is a cut-down copy that holds the game's
  // own characters. A character it lacks (a friend's name, say) is drawn as nothing rather than
  // as a stand-in mark, and every glyph is drawn again when the full faces arrive.
  bool RenderGlyph(FontFace face, int pixelSize, uint32_t codepoint, GlyphBitmap& out) override;
  void FullFontsArrived();

  std::string GetClipboardText() override;
  void SetClipboardText(std::string_view text) override;
  // An exported picture goes to the browser's downloads.
  bool OfferDownload(const std::string& path) override;
  void StartTextInput() override;
  void StopTextInput() override;
  // The page draws at the display's own rate; a lower target skips display frames.
  void SetTargetFrameRate(int fps) override;

  // Converts a point in the page's canvas coordinates (CSS pixels, y down) to the engine's
  // screen pixels (origin bottom-left).
  Float2 PageToScreen(float x, float y) const;

 private:
  bool fullFonts_ = false;
  bool toldFirstFrame_ = false;
  bool blankGlyphs_ = false;  // some glyph is drawn blank until the full faces are in
};
