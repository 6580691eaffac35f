// The null backend: its made-up glyph metrics, which layout tests rely on, and the services
// it keeps in memory.
#include "platform/null/NullBackend.h"

#include <gtest/gtest.h>

#include "engine/AudioMixer.h"
#include "engine/Input.h"

TEST(NullBackendTest, GlyphsFollowTheMadeUpMetrics) {
  struct Case {
    uint32_t codepoint;
    int size;
    bool provided;
    int advance;
    bool ink;
  };
  const Case cases[] = {
      {'A', 20, true, 10, true},     {'i', 33, true, 17, true},
      {' ', 20, true, 10, false},    {0x4FDD, 20, true, 20, true},  // 保
      {0x3000, 20, true, 20, false},                                // ideographic space
      {0xE145, 24, true, 24, true},                                 // an icon
      {'\n', 20, false, 0, false},   {0xD800, 20, false, 0, false},
  };
  NullBackend backend("data");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "U+" << std::hex << c.codepoint);
    GlyphBitmap g;
    ASSERT_EQ(backend.RenderGlyph(FontFace::Text, c.size, c.codepoint, g), c.provided);
    if (!c.provided) continue;
    EXPECT_EQ(g.advance, c.advance);
    if (!c.ink) {
      EXPECT_EQ(g.image.width * g.image.height, 0);
      continue;
    }
    // A solid box that stands on the baseline and stays inside its advance.
    ASSERT_GT(g.image.width, 0);
    ASSERT_GT(g.image.height, 0);
    EXPECT_EQ(g.bearingY, g.image.height);
    EXPECT_GE(g.bearingX, 0);
    EXPECT_LE(g.bearingX + g.image.width, g.advance);
    EXPECT_EQ(g.image.Get(0, 0), Rgba(1.0f));
    EXPECT_EQ(g.image.Get(g.image.width - 1, g.image.height - 1), Rgba(1.0f));
  }
}

// What the layout relies on at every size and in every face: a line's ascent holds the tallest
// glyph's ink, a line's height holds its ascent and descent (lines never overlap), and a larger
// size never gives a smaller line.
TEST(NullBackendTest, LinesHoldTheirGlyphsAtEverySize) {
  NullBackend backend("data");
  const uint32_t tallest[] = {'A', 0x4FDD, 0xE145};  // Latin, CJK, an icon
  for (FontFace face : {FontFace::Text, FontFace::Title, FontFace::Icons}) {
    FontMetrics smaller{};
    for (int size = 4; size <= 200; ++size) {
      SCOPED_TRACE(testing::Message() << "face " << static_cast<int>(face) << " size " << size);
      const FontMetrics m = backend.Metrics(face, size);
      for (uint32_t c : tallest) {
        GlyphBitmap g;
        ASSERT_TRUE(backend.RenderGlyph(face, size, c, g));
        EXPECT_LE(g.bearingY, m.ascent) << "U+" << std::hex << c;
      }
      EXPECT_GT(m.descent, 0);
      EXPECT_GE(m.lineSkip, m.ascent + m.descent);
      EXPECT_GE(m.ascent, smaller.ascent);
      EXPECT_GE(m.lineSkip, smaller.lineSkip);
      smaller = m;
    }
  }
}

TEST(NullBackendTest, KeepsServicesInMemory) {
  NullBackend backend("/tmp/tessera-data");
  EXPECT_EQ(backend.DataFolder(), "/tmp/tessera-data/");
  EXPECT_EQ(backend.ScreenSize(), Int2(1080, 2160));
  backend.SetScreenSize(Int2(720, 1600));
  EXPECT_EQ(backend.ScreenSize(), Int2(720, 1600));

  EXPECT_EQ(backend.GetClipboardText(), "");
  backend.SetClipboardText("保存 key");
  EXPECT_EQ(backend.GetClipboardText(), "保存 key");

  EXPECT_FALSE(backend.TextInputActive());
  backend.StartTextInput();
  EXPECT_TRUE(backend.TextInputActive());
  backend.StopTextInput();
  EXPECT_FALSE(backend.TextInputActive());

  Image frame;
  EXPECT_FALSE(backend.ReadFrame(frame));
  EXPECT_TRUE(backend.PollEvents(Input::State()));
  backend.RequestQuit();
  EXPECT_FALSE(backend.PollEvents(Input::State()));
}

TEST(NullBackendTest, PumpingAudioEndsClipsOnTime) {
  AudioMixer::StopAll();
  AudioClip clip;
  clip.sampleRate = 1000;
  clip.samples.assign(500, 0.25f);  // half a second
  const AudioMixer::VoiceId voice = AudioMixer::Play(&clip, 1.0f, 1.0f, false);
  ASSERT_NE(voice, 0u);
  NullBackend backend("data");
  backend.PumpAudio(0.25f);
  EXPECT_TRUE(AudioMixer::IsPlaying(voice));
  backend.PumpAudio(0.3f);
  EXPECT_FALSE(AudioMixer::IsPlaying(voice));
  AudioMixer::StopAll();
}
