// The SDL backend run headless: real frames from the software renderer, real glyphs from the
// shipped fonts, and synthetic SDL events read into the engine's input state; and a window asked
// for on a machine with no display, which it refuses and says why.
#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/RenderList.h"
#include "tests/support/Scratch.h"

namespace {

const std::string kFontFolder = std::string(TESSERA_BINARY_DIR) + "/fonts/";

SdlBackendOptions Headless(Int2 size) {
  SdlBackendOptions o;
  o.headless = true;
  o.windowSize = size;
  o.fontFolderOverride = kFontFolder;
  o.dataFolderOverride = ScratchName("tessera-sdl-data");
  return o;
}

// A quad over the screen rectangle [x0, x1) x [y0, y1) (top-left origin) showing the atlas
// texels [u0, u1) x [v0, v1), in texel units of a 16 x 16 atlas.
void AddRect(RenderList& list, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
             float v1, Rgba tint, BlendMode blend) {
  const Float2 pos[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  const Float2 uv[4] = {Float2(u0, v0) / 16.0f, Float2(u1, v0) / 16.0f, Float2(u1, v1) / 16.0f,
                        Float2(u0, v1) / 16.0f};
  list.AddQuad(pos, uv, tint, blend);
}

void ExpectPixel(const Image& frame, int x, int y, int r, int g, int b) {
  SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
  ASSERT_TRUE(frame.Contains(x, y));
  const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4];
  EXPECT_NEAR(p[0], r, 2);
  EXPECT_NEAR(p[1], g, 2);
  EXPECT_NEAR(p[2], b, 2);
}

void Push(SDL_Event e) {
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event Key(SDL_Keycode sym, bool repeat) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.repeat = repeat ? 1 : 0;
  e.key.keysym.sym = sym;
  return e;
}

class SdlBackendTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(backend.Ready());
    InputState drain;
    backend.PollEvents(drain);
    input = InputState();
  }
  // Each poll is a frame of its own, as in the game loop.
  bool Poll() {
    input.BeginFrame();
    const bool running = backend.PollEvents(input);
    input.TakePointerEvents();
    return running;
  }

  SdlBackend backend{Headless(Int2(64, 32))};
  InputState input;
};

}  // namespace

TEST_F(SdlBackendTest, DrawsTintedAndAdditiveBatches) {
  // Left half of the atlas red, right half white.
  Image atlas(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      atlas.Set(x, y, x < 8 ? Rgba(1, 0, 0, 1) : Rgba(1));
  RenderList list;
  list.clearColor = Rgba(0, 0, 0.5f, 1);
  // Half-transparent green over the clear colour, then red added onto it: the additive batch
  // also shows that the first batch's tint did not stay on the texture.
  AddRect(list, 0, 0, 32, 16, 10, 2, 14, 14, Rgba(0, 1, 0, 0.5f), BlendMode::Alpha);
  AddRect(list, 32, 0, 64, 16, 2, 2, 6, 14, Rgba(1), BlendMode::Additive);
  ASSERT_EQ(list.batches.size(), 2u);

  Image frame;
  EXPECT_FALSE(backend.ReadFrame(frame));
  backend.UploadAtlas(atlas, 0, 15);
  backend.Draw(list);
  ASSERT_TRUE(backend.ReadFrame(frame));
  ASSERT_EQ(frame.width, 64);
  ASSERT_EQ(frame.height, 32);
  ExpectPixel(frame, 16, 8, 0, 128, 64);
  ExpectPixel(frame, 48, 8, 255, 0, 128);
  // The lower half shows that y runs down the screen.
  ExpectPixel(frame, 16, 24, 0, 0, 128);
  ExpectPixel(frame, 48, 24, 0, 0, 128);

  // Another backend draws the same bytes.
  SdlBackend other(Headless(Int2(64, 32)));
  other.UploadAtlas(atlas, 0, 15);
  other.Draw(list);
  Image again;
  ASSERT_TRUE(other.ReadFrame(again));
  EXPECT_EQ(again.rgba, frame.rgba);
}

TEST_F(SdlBackendTest, UploadsOnlyTheDirtyRows) {
  Image atlas(16, 16);
  atlas.Fill(Rgba(1));
  backend.UploadAtlas(atlas, 0, 15);  // a new texture takes the rows named, like any upload
  // Rows 4..11 turn red but only 8..11 are declared: rows 4..7 must keep the old white.
  for (int y = 4; y < 12; ++y)
    for (int x = 0; x < 16; ++x)
      atlas.Set(x, y, Rgba(1, 0, 0, 1));
  backend.UploadAtlas(atlas, 8, 11);

  RenderList list;
  AddRect(list, 0, 0, 16, 16, 4, 0.5f, 12, 3.5f, Rgba(1), BlendMode::Alpha);
  AddRect(list, 16, 0, 32, 16, 4, 4.5f, 12, 7.5f, Rgba(1), BlendMode::Alpha);
  AddRect(list, 32, 0, 48, 16, 4, 8.5f, 12, 11.5f, Rgba(1), BlendMode::Alpha);
  backend.Draw(list);
  Image frame;
  ASSERT_TRUE(backend.ReadFrame(frame));
  ExpectPixel(frame, 8, 8, 255, 255, 255);
  ExpectPixel(frame, 24, 8, 255, 255, 255);
  ExpectPixel(frame, 40, 8, 255, 0, 0);
}

TEST_F(SdlBackendTest, RendersGlyphsInsideTheirMetricBox) {
  struct Case {
    FontFace face;
    const char* file;
    uint32_t codepoint;
  };
  const Case cases[] = {
      {FontFace::Text, "wqy-microhei.ttc", 0x4FDD},  // 保
      {FontFace::Text, "wqy-microhei.ttc", 0x5B58},  // 存
      {FontFace::Text, "wqy-microhei.ttc", 0x6210},  // 成
      {FontFace::Text, "wqy-microhei.ttc", 0x529F},  // 功
      {FontFace::Text, "wqy-microhei.ttc", 'g'},
      {FontFace::Title, "SmileySans-Oblique.ttf", 'j'},
      {FontFace::Title, "SmileySans-Oblique.ttf", 'f'},
      {FontFace::Icons, "MaterialIcons-Regular.ttf", 0xE145},  // "add"
      // Characters the game's faces lack, in players' names, come from the fallback face.
      {FontFace::Text, "Symbola_hint.ttf", 0x1F431},   // cat face
      {FontFace::Title, "Symbola_hint.ttf", 0x1F600},  // grinning face
  };
  constexpr int kSize = 48;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " U+" << std::hex << c.codepoint);
    GlyphBitmap g;
    ASSERT_TRUE(backend.RenderGlyph(c.face, kSize, c.codepoint, g));
    EXPECT_GT(g.advance, 0);
    ASSERT_GT(g.image.width, 0);
    ASSERT_GT(g.image.height, 0);
    // The cropped ink sits where FreeType says the glyph's box is, relative to the pen: this is
    // what shows the bearings place the bitmap correctly.
    TTF_Font* font = TTF_OpenFontIndex((kFontFolder + c.file).c_str(), kSize, 0);
    ASSERT_NE(font, nullptr);
    int minX, maxX, minY, maxY, advance;
    ASSERT_EQ(TTF_GlyphMetrics32(font, c.codepoint, &minX, &maxX, &minY, &maxY, &advance), 0);
    TTF_CloseFont(font);
    EXPECT_EQ(g.advance, advance);
    EXPECT_NEAR(g.bearingX, minX, 1);
    EXPECT_NEAR(g.bearingX + g.image.width, maxX, 1);
    EXPECT_NEAR(g.bearingY, maxY, 1);
    EXPECT_NEAR(g.bearingY - g.image.height, minY, 1);
  }

  GlyphBitmap space;
  ASSERT_TRUE(backend.RenderGlyph(FontFace::Text, kSize, ' ', space));
  EXPECT_GT(space.advance, 0);
  EXPECT_EQ(space.image.width * space.image.height, 0);
  GlyphBitmap missing;
  EXPECT_FALSE(backend.RenderGlyph(FontFace::Icons, kSize, 0x4FDD, missing));
  EXPECT_FALSE(backend.RenderGlyph(FontFace::Icons, kSize, 0x1F431, missing))
      << "icons never come from the fallback";

  const FontMetrics m = backend.Metrics(FontFace::Text, kSize);
  EXPECT_GT(m.ascent, kSize / 2);
  EXPECT_GT(m.descent, 0);
  EXPECT_GE(m.lineSkip, m.ascent + m.descent);
}

TEST_F(SdlBackendTest, MouseIsThePointerCountedFromTheBottomLeft) {
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 4));
  ASSERT_TRUE(Poll());
  EXPECT_TRUE(input.pointerDown);
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_EQ(input.pointerPosition, Float2(10.5f, 27.5f));

  // Fingers and other buttons are not the pointer; motion moves it.
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.x = 0.9f;
  finger.tfinger.y = 0.9f;
  Push(finger);
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 20;
  motion.motion.y = 30;
  Push(motion);
  ASSERT_TRUE(Poll());
  EXPECT_FALSE(input.pointerDown);
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_EQ(input.pointerPosition, Float2(20.5f, 1.5f));

  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 63, 0));
  ASSERT_TRUE(Poll());
  EXPECT_TRUE(input.pointerUp);
  EXPECT_FALSE(input.pointerHeld);
  EXPECT_EQ(input.pointerPosition, Float2(63.5f, 31.5f));
}

TEST_F(SdlBackendTest, APressAndReleaseInOnePollShowInTwoFrames) {
  // A quick tap: both events wait in the queue before the frame polls.
  Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 4));
  Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 4));
  ASSERT_TRUE(Poll());
  EXPECT_TRUE(input.pointerDown);
  EXPECT_TRUE(input.pointerHeld);
  EXPECT_FALSE(input.pointerUp);
  EXPECT_EQ(input.pointerPosition, Float2(10.5f, 27.5f));
  ASSERT_TRUE(Poll());
  EXPECT_FALSE(input.pointerDown);
  EXPECT_TRUE(input.pointerUp);
  EXPECT_FALSE(input.pointerHeld);
  EXPECT_EQ(input.pointerPosition, Float2(20.5f, 27.5f));
  EXPECT_FALSE(input.pointerEventsPending());
}

TEST_F(SdlBackendTest, MapsTheKeysTheGameListensTo) {
  struct Case {
    SDL_Keycode sym;
    bool repeat;
    KeyCode expected;  // Count: no key at all
  };
  const Case cases[] = {
      {SDLK_ESCAPE, false, KeyCode::Escape},
      {SDLK_AC_BACK, false, KeyCode::Escape},
      {SDLK_HOME, false, KeyCode::Home},
      {SDLK_AC_HOME, false, KeyCode::Home},
      {SDLK_BACKSPACE, false, KeyCode::Backspace},
      {SDLK_RETURN, false, KeyCode::Return},
      {SDLK_KP_ENTER, false, KeyCode::Return},
      {SDLK_DELETE, false, KeyCode::Delete},
      {SDLK_LEFT, false, KeyCode::Left},
      {SDLK_RIGHT, false, KeyCode::Right},
      {SDLK_BACKSPACE, true, KeyCode::Backspace},
      {SDLK_ESCAPE, true, KeyCode::Count},
      {SDLK_a, false, KeyCode::Count},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << SDL_GetKeyName(c.sym) << (c.repeat ? " repeated" : ""));
    Push(Key(c.sym, c.repeat));
    ASSERT_TRUE(Poll());
    for (int k = 0; k < static_cast<int>(KeyCode::Count); ++k)
      EXPECT_EQ(input.keyDown[k], k == static_cast<int>(c.expected)) << "key " << k;
  }
}

TEST_F(SdlBackendTest, ReadsTextCompositionAndQuit) {
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING;
  SDL_strlcpy(editing.edit.text, "ni", sizeof(editing.edit.text));
  Push(editing);
  ASSERT_TRUE(Poll());
  EXPECT_EQ(input.composition, "ni");
  EXPECT_EQ(input.text, "");

  for (const char* part : {"你", "好"}) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, part, sizeof(text.text.text));
    Push(text);
  }
  ASSERT_TRUE(Poll());
  EXPECT_EQ(input.text, "你好");
  EXPECT_EQ(input.composition, "");

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(Poll());
}

TEST_F(SdlBackendTest, ServicesWorkHeadless) {
  EXPECT_EQ(backend.ScreenSize(), Int2(64, 32));
  EXPECT_EQ(backend.DataFolder(), ScratchName("tessera-sdl-data") + "/");
  EXPECT_FALSE(backend.AudioActive());
  backend.SetClipboardText(std::string_view("保存 key\0rest", 15));
  EXPECT_EQ(backend.GetClipboardText(), "保存 key");

  // Without an override the fonts are found beside the binary, where the build copies them.
  SdlBackendOptions plain = Headless(Int2(8, 8));
  plain.fontFolderOverride.clear();
  SdlBackend beside(plain);
  GlyphBitmap g;
  EXPECT_TRUE(beside.RenderGlyph(FontFace::Title, 24, 0x4FDD, g));
  EXPECT_GT(g.image.width, 0);
}

TEST(SdlBackendWindow, WithNoDisplayTheGameSaysSoInsteadOfRunningUnseen) {
  // No desktop session and no driver asked for: SDL would fall back to a driver that shows
  // nothing. The backend refuses to start and says why.
  std::string saved[3];
  bool had[3] = {};
  const char* names[3] = {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"};
  for (int i = 0; i < 3; ++i) {
    if (const char* v = std::getenv(names[i])) {
      had[i] = true;
      saved[i] = v;
    }
    unsetenv(names[i]);
  }
  const size_t before = Log::Lines().size();
  bool ready = false, inWindowlessDriver = false;
  {
    SdlBackendOptions o = Headless(Int2(64, 32));
    o.headless = false;
    SdlBackend backend(o);
    ready = backend.Ready();
    const char* driver = SDL_GetCurrentVideoDriver();
    inWindowlessDriver =
        driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
  }
  for (int i = 0; i < 3; ++i)
    if (had[i]) setenv(names[i], saved[i].c_str(), 1);
  if (ready && !inWindowlessDriver) GTEST_SKIP() << "this machine opens windows without X11";
  EXPECT_FALSE(ready);
  bool said = false;
  for (size_t i = before; i < Log::Lines().size(); ++i)
    said = said || Log::Lines()[i].text.find("No display") != std::string::npos;
  EXPECT_TRUE(said);
}
