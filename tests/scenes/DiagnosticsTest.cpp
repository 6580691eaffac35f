// The developer screen: drawn for real by the software renderer, its red span comes out red and
// every character of both rich-text lines leaves ink, and its first frame after a long session
// shows every glyph; on the harness its buttons do what their labels say and nothing more, and
// the sprite field turns.
#include "scenes/DiagnosticsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/Registry.h"
#include "engine/Game.h"
#include "engine/GlyphCache.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/sdl/SdlBackend.h"
#include "tests/support/Harness.h"
#include "tests/support/Scratch.h"

namespace {

// A pixel rectangle of the frame, rows counted from the top as the image stores them.
struct Box {
  int x0, y0, x1, y1;  // half-open
};

Box FromScreenRect(const UI::Rect& r, const Image& frame) {
  // Screen rectangles count y up from the bottom; image rows run down from the top.
  Box b{static_cast<int>(std::floor(r.x)), frame.height - static_cast<int>(std::ceil(r.yMax())),
        static_cast<int>(std::ceil(r.xMax())), frame.height - static_cast<int>(std::floor(r.y))};
  b.x0 = std::max(b.x0, 0);
  b.y0 = std::max(b.y0, 0);
  b.x1 = std::min(b.x1, frame.width);
  b.y1 = std::min(b.y1, frame.height);
  return b;
}

// The bounds of one glyph quad; its vertices are in frame pixels already (top-left origin).
Box QuadBox(const UI::Text& text, int quad, const Box& clip) {
  const Vertex* v = &text.vertices()[static_cast<size_t>(quad) * 4];
  Float2 lo = v[0].position, hi = v[0].position;
  for (int i = 1; i < 4; ++i) {
    lo = glm::min(lo, v[i].position);
    hi = glm::max(hi, v[i].position);
  }
  return {std::max(static_cast<int>(std::floor(lo.x)), clip.x0),
          std::max(static_cast<int>(std::floor(lo.y)), clip.y0),
          std::min(static_cast<int>(std::ceil(hi.x)), clip.x1),
          std::min(static_cast<int>(std::ceil(hi.y)), clip.y1)};
}

const uint8_t* At(const Image& f, int x, int y) {
  return &f.rgba[(static_cast<size_t>(y) * f.width + x) * 4];
}

bool RedDominant(const uint8_t* p) {
  return p[0] >= 160 && p[1] <= 90 && p[2] <= 90;
}

// The colour that fills most of a box: the card behind a label's text.
uint32_t Background(const Image& f, const Box& b) {
  std::map<uint32_t, int> counts;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const uint8_t* p = At(f, x, y);
      ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
    }
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

struct Counts {
  int red = 0;
  int ink = 0;  // pixels far from the background: the text's own strokes
};

Counts Count(const Image& f, const Box& b, uint32_t background) {
  const int br = background >> 16, bg = (background >> 8) & 0xFF, bb = background & 0xFF;
  Counts c;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const uint8_t* p = At(f, x, y);
      if (RedDominant(p)) ++c.red;
      if (std::abs(p[0] - br) + std::abs(p[1] - bg) + std::abs(p[2] - bb) > 120) ++c.ink;
    }
  return c;
}

bool InRedSpan(uint32_t codepoint) {
  return codepoint == 0x7EA2 || codepoint == 0x8272;  // 红色
}

TEST(Diagnostics, RichTextLinesDrawRedSpanAndEveryCharacter) {
  Game::ResetWorld();
  Log::SetEcho(false);
  const std::string data = ScratchName("tessera-diagnostics-data") + "/";
  std::filesystem::create_directories(data);
  SdlBackendOptions o;
  o.headless = true;
  o.windowSize = Int2(1080, 2160);
  o.fontFolderOverride = std::string(TESSERA_BINARY_DIR) + "/fonts/";
  o.dataFolderOverride = data;
  SdlBackend backend(o);
  ASSERT_TRUE(backend.Ready());
  RegisterGame();
  Game game(backend);
  SceneManager::Get().LoadScene("Diagnostics");
  for (int i = 0; i < 3; ++i)
    game.Frame();
  Image frame;
  ASSERT_TRUE(backend.ReadFrame(frame));

  struct Case {
    const char* label;
    bool spanIsRed;  // false: the tags show as text and colour nothing
    int drawnGlyphs;
  };
  const Case cases[] = {
      {"RichLine", true, 15},
      {"EscapedLine", false, 15 + 17 + 8},  // with "<color=#FF0000FF>" and "</color>"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    GameObject* o = SceneManager::Get().Find(c.label);
    ASSERT_NE(o, nullptr);
    const UI::Text& text = *o->GetComponent<UI::Text>();
    const Box rect = FromScreenRect(UI::RectTransform::Of(*o).ScreenRect(), frame);
    const uint32_t background = Background(frame, rect);
    const Counts whole = Count(frame, rect, background);

    int drawn = 0, redInSpan = 0;
    for (const UI::Text::Glyph& g : text.glyphs()) {
      if (g.quad < 0) continue;
      ++drawn;
      SCOPED_TRACE(testing::Message() << "U+" << std::hex << g.codepoint);
      const Counts in = Count(frame, QuadBox(text, g.quad, rect), background);
      EXPECT_GT(in.ink, 10) << "the character left no ink where it was laid out";
      if (c.spanIsRed && InRedSpan(g.codepoint)) {
        EXPECT_GT(in.red, 40);
        redInSpan += in.red;
      }
    }
    EXPECT_EQ(drawn, c.drawnGlyphs);
    // Red anywhere else in the label's rectangle would mean the span leaked or was never closed.
    EXPECT_EQ(whole.red, redInSpan);
  }
  Game::ResetWorld();
}

// Every laid-out glyph of every label on the screen, with the ink it left in `frame`.
struct GlyphInk {
  int glyphs = 0;   // glyphs that have a quad
  int inkless = 0;  // of those, the ones that left no ink
};

GlyphInk InkOfEveryGlyph(const Image& frame) {
  GlyphInk out;
  for (const char* label : {"Title", "Subtitle", "CharacterList", "RichLine", "EscapedLine"}) {
    GameObject* o = SceneManager::Get().Find(label);
    EXPECT_NE(o, nullptr) << label;
    if (!o) continue;
    const UI::Text& text = *o->GetComponent<UI::Text>();
    const Box rect = FromScreenRect(UI::RectTransform::Of(*o).ScreenRect(), frame);
    const uint32_t background = Background(frame, rect);
    for (const UI::Text::Glyph& g : text.glyphs()) {
      if (g.quad < 0) continue;
      ++out.glyphs;
      if (Count(frame, QuadBox(text, g.quad, rect), background).ink <= 3) {
        ++out.inkless;
        ADD_FAILURE() << label << ": U+" << std::hex << g.codepoint << " left no ink";
      }
    }
  }
  return out;
}

TEST(Diagnostics, TheFirstFrameAfterALongSessionShowsEveryGlyph) {
  // A long run on a 9:21 phone fills the glyph region with the text of the screens seen before
  // (names, tips, help) at their own sizes; the developer screen then needs hundreds of glyphs
  // more than the room left. Its first frame already shows every one, as later frames do.
  Game::ResetWorld();
  Log::SetEcho(false);
  const std::string data = testing::TempDir() + "tessera-diagnostics-session/";
  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  SdlBackendOptions o;
  o.headless = true;
  o.windowSize = Int2(540, 1260);
  o.fontFolderOverride = std::string(TESSERA_BINARY_DIR) + "/fonts/";
  o.dataFolderOverride = data;
  SdlBackend backend(o);
  ASSERT_TRUE(backend.Ready());
  RegisterGame();
  {
    Game game(backend);
    game.SetFixedStep(1.0 / 60.0);
    for (const char* scene : {"Start", "DrawBank", "Draw", "Library", "DrawBank"}) {
      SceneManager::Get().LoadScene(scene);
      for (int i = 0; i < 10; ++i)
        game.Frame();
    }
    // The text of the earlier screens: small hanzi, packed after the screen's own glyphs
    // until the region is full once (it is emptied after that frame and the screen packs its
    // own again), then once more up to the last one that fitted.
    GlyphCache& cache = GlyphCache::Get();
    int room = 0;
    while (!cache.full() && room < 20000)
      cache.Glyph(FontFace::Text, 14, 0x4E00 + room++);
    ASSERT_TRUE(cache.full());
    game.Frame();
    game.Frame();
    ASSERT_FALSE(cache.full());
    for (int i = 0; i + 1 < room; ++i)
      cache.Glyph(FontFace::Text, 14, 0x4E00 + i);
    ASSERT_FALSE(cache.full());

    // The scene is built at the end of the frame of the request; the next frame is its first.
    SceneManager::Get().LoadScene("Diagnostics");
    game.Frame();
    game.Frame();
    Image first;
    ASSERT_TRUE(backend.ReadFrame(first));
    const GlyphInk atFirst = InkOfEveryGlyph(first);
    for (int i = 0; i < 60; ++i)
      game.Frame();
    Image later;
    ASSERT_TRUE(backend.ReadFrame(later));
    const GlyphInk settled = InkOfEveryGlyph(later);
    EXPECT_GT(settled.glyphs, 300);
    EXPECT_EQ(settled.inkless, 0);
    EXPECT_EQ(atFirst.glyphs, settled.glyphs) << "glyphs missing in the first frame";
    EXPECT_EQ(atFirst.inkless, 0);
  }
  Game::ResetWorld();
}

TEST(Diagnostics, ButtonsDoWhatTheySayAndNothingMore) {
  struct Case {
    const char* button;
    int newLogLines;
    bool toast;
    const char* sceneAfter;
  };
  const Case cases[] = {
      {"LogButton", 1, false, "Diagnostics"},
      {"ToastButton", 0, true, "Diagnostics"},
      {"BackButton", 0, false, "Start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    Harness h;
    h.Load("Diagnostics");
    const size_t before = Log::Lines().size();
    h.Tap(c.button);
    h.Step(1.0f);  // long enough for a change of scene to finish
    EXPECT_EQ(Log::Lines().size() - before, static_cast<size_t>(c.newLogLines));
    EXPECT_EQ(Harness::LogCount(diagnostics::kLogLine), c.newLogLines);
    EXPECT_EQ(SceneManager::Get().activeScene()->name(), c.sceneAfter);
    EXPECT_EQ(!h.Get("ToastText").GetComponent<UI::Text>()->text.empty(), c.toast);
  }
}

TEST(Diagnostics, EverySpriteOfTheFieldTurns) {
  Harness h;
  h.Load("Diagnostics");
  const std::vector<SpriteRenderer*> sprites =
      h.Get("SpriteField").GetComponentsInChildren<SpriteRenderer>();
  ASSERT_EQ(sprites.size(), static_cast<size_t>(diagnostics::kSpriteCount));
  std::vector<float> angles;
  for (const SpriteRenderer* s : sprites)
    angles.push_back(s->transform().localEulerAngles.z);
  h.Frame();
  for (size_t i = 0; i < sprites.size(); ++i) {
    ASSERT_NE(sprites[i]->sprite, nullptr) << "sprite " << i;
    EXPECT_NE(sprites[i]->transform().localEulerAngles.z, angles[i]) << "sprite " << i;
  }
}

}  // namespace
