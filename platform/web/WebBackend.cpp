// The browser flavour of the SDL backend: the page's queue of finger, key and text events, the
// browser's clipboard, the phone's keyboard and the two tiers of fonts.
#include "platform/web/WebBackend.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/GlyphCache.h"
#include "engine/Log.h"

// The page's side lives in web/page/page.js as the global TesseraPage.
// clang-format off
EM_JS(int, PageNextEvent, (float* xy), {
  const e = TesseraPage.nextEvent();
  if (!e) return 0;
  HEAPF32[xy >> 2] = e.x;
  HEAPF32[(xy >> 2) + 1] = e.y;
  return e.type;
});
EM_JS(int, PagePendingEvents, (), {
  return TesseraPage.pendingEvents();
});
EM_JS(char*, PageEventText, (), {
  return allocateUTF8(TesseraPage.eventText());
});
EM_JS(char*, PageClipboardText, (), {
  return allocateUTF8(TesseraPage.clipboardText());
});
EM_JS(void, PageSetClipboard, (const char* text), {
  TesseraPage.setClipboard(UTF8ToString(text));
});
EM_JS(int, PageOfferDownload, (const char* path), {
  return TesseraPage.offerDownload(UTF8ToString(path)) ? 1 : 0;
});
EM_JS(void, PageTextInput, (int on), {
  TesseraPage.textInput(!!on);
});
EM_JS(void, PageGlyphMissing, (int codepoint), {
  TesseraPage.glyphMissing(codepoint);
});
EM_JS(void, PageFirstFrame, (), {
  TesseraPage.firstFrame();
});
EM_JS(void, PageCanvasSize, (double* w, double* h), {
  const r = Module.canvas.getBoundingClientRect();
  HEAPF64[w >> 3] = r.width;
  HEAPF64[h >> 3] = r.height;
});
// clang-format on

namespace {

// What the page queues; the numbers are shared with page.js.
enum PageEvent : int {
  kNone = 0,
  kDown = 1,
  kMove = 2,
  kUp = 3,
  kKey = 4,
  kText = 5,
  kCompose = 6
};

SDL_Keycode PageKey(int code) {
  switch (code) {
    case 1:
      return SDLK_ESCAPE;
    case 2:
      return SDLK_RETURN;
    case 3:
      return SDLK_BACKSPACE;
    case 4:
      return SDLK_DELETE;
    case 5:
      return SDLK_LEFT;
    case 6:
      return SDLK_RIGHT;
    default:
      return SDLK_UNKNOWN;
  }
}

SdlBackendOptions WebOptions(SdlBackendOptions o) {
  // SDL listens for keys on the whole window by default and keeps them from the page; the
  // game's keys come from the page instead, so SDL is pointed at the canvas, which never has
  // the focus.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  o.headless = false;
  o.vsync = true;
  return o;
}

// Typed text goes through SDL's fixed-size text events: cut it where a character begins.
void PushText(const char* text) {
  const size_t size = std::strlen(text);
  size_t at = 0;
  while (at < size) {
    size_t n = std::min(size - at, sizeof(SDL_TextInputEvent::text) - 1);
    while (n > 0 && at + n < size && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
      --n;
    if (n == 0) break;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text + at, n);
    SDL_PushEvent(&e);
    at += n;
  }
}

}  // namespace

WebBackend::WebBackend(const SdlBackendOptions& options) : SdlBackend(WebOptions(options)) {
  // The page reads the finger itself (one finger, and a release held back while the clipboard
  // is read), so SDL's own pointer listeners are taken off the canvas.
  emscripten_set_mousedown_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_mousemove_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, 0, nullptr);
  emscripten_set_mouseenter_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_mouseleave_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_wheel_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_touchstart_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_touchend_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_touchmove_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_touchcancel_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_keydown_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_keyup_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_keypress_callback("#canvas", nullptr, 0, nullptr);
  emscripten_set_beforeunload_callback(nullptr, nullptr);
}

Float2 WebBackend::PageToScreen(float x, float y) const {
  const Int2 screen = ScreenSize();
  double w = 1.0, h = 1.0;
  PageCanvasSize(&w, &h);
  const float sx = static_cast<float>(screen.x / std::max(w, 1.0));
  const float sy = static_cast<float>(screen.y / std::max(h, 1.0));
  return Float2(x * sx, static_cast<float>(screen.y) - y * sy);
}

bool WebBackend::PollEvents(InputState& input) {
  // Whatever SDL read from the page itself is dropped: only the page's queue speaks for the
  // player, and a tab is never "closed" from inside.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_QUIT, SDL_QUIT);
  SDL_FlushEvents(SDL_KEYDOWN, SDL_MULTIGESTURE);

  float xy[2] = {0.0f, 0.0f};
  for (int type; (type = PageNextEvent(xy)) != kNone;) {
    SDL_Event e{};
    switch (type) {
      case kDown:
      case kUp: {
        // SDL's mouse events carry window coordinates; the base backend scales them to pixels.
        // The page sends CSS pixels, which are the window's coordinates here.
        e.type = type == kDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == kDown ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = static_cast<int>(xy[0]);
        e.button.y = static_cast<int>(xy[1]);
        SDL_PushEvent(&e);
        break;
      }
      case kMove:
        e.type = SDL_MOUSEMOTION;
        e.motion.x = static_cast<int>(xy[0]);
        e.motion.y = static_cast<int>(xy[1]);
        SDL_PushEvent(&e);
        break;
      case kKey: {
        const SDL_Keycode key = PageKey(static_cast<int>(xy[0]));
        if (key == SDLK_UNKNOWN) break;
        e.type = SDL_KEYDOWN;
        e.key.state = SDL_PRESSED;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        break;
      }
      case kText:
      case kCompose: {
        char* text = PageEventText();
        if (!text) break;
        if (type == kText) {
          PushText(text);
        } else {
          e.type = SDL_TEXTEDITING_EXT;
          e.editExt.text = SDL_strdup(text);
          SDL_PushEvent(&e);
        }
        std::free(text);
        break;
      }
      default:
        break;
    }
  }
  SdlBackend::PollEvents(input);
  return true;
}

bool WebBackend::EventPending() {
  // The player speaks through the page's queue; SDL still tells of a resized or uncovered
  // canvas.
  if (PagePendingEvents() > 0) return true;
  SDL_PumpEvents();
  return SDL_HasEvent(SDL_WINDOWEVENT) == SDL_TRUE;
}

void WebBackend::Draw(const RenderList& list) {
  SdlBackend::Draw(list);
  // The page keeps its loading screen up until a frame shows every letter it asked for: a name
  // that needs the full faces waits for them behind the loading screen.
  if (!toldFirstFrame_ && (!blankGlyphs_ || fullFonts_)) {
    toldFirstFrame_ = true;
    PageFirstFrame();
  }
}

bool WebBackend::RenderGlyph(FontFace face, int pixelSize, uint32_t codepoint, GlyphBitmap& out) {
  if (SdlBackend::RenderGlyph(face, pixelSize, codepoint, out)) return true;
  if (fullFonts_ || face == FontFace::Icons) return false;
  // Not in the first faces: a blank for now, redrawn when the full faces are in.
  blankGlyphs_ = true;
  PageGlyphMissing(static_cast<int>(codepoint));
  out = GlyphBitmap{};
  out.advance = pixelSize;
  return true;
}

void WebBackend::FullFontsArrived() {
  fullFonts_ = true;
  // The page has put the full files in a folder of their own; the faces open again from there,
  // and every label lays its letters out anew.
  SetFontFolder("/fonts-full/");
  GlyphCache::Get().Clear();
  Log::Info("Full fonts in");
}

std::string WebBackend::GetClipboardText() {
  char* text = PageClipboardText();
  std::string s = text ? text : "";
  std::free(text);
  return s;
}

void WebBackend::SetClipboardText(std::string_view text) {
  const std::string copy(text.substr(0, text.find('\0')));
  PageSetClipboard(copy.c_str());
}

bool WebBackend::OfferDownload(const std::string& path) {
  return PageOfferDownload(path.c_str()) != 0;
}

void WebBackend::StartTextInput() {
  PageTextInput(1);
}

void WebBackend::StopTextInput() {
  PageTextInput(0);
}

void WebBackend::SetTargetFrameRate(int fps) {
  SdlBackend::SetTargetFrameRate(fps);
  // Display frames per game frame, on a 60 Hz display.
  const int interval = fps > 0 ? std::max(1, (60 + fps / 2) / fps) : 1;
  emscripten_set_main_loop_timing(EM_TIMING_RAF, interval);
}
