// Sound sources on the null backend: a clip plays as long as it lasts on the fixed step, and a
// source that goes away takes its sounds with it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/AudioSource.h"
#include "engine/SceneManager.h"
#include "tests/support/Harness.h"

namespace {

// A quarter of a second of a quiet tone: 15 frames on the test step.
const AudioClip& QuarterSecond() {
  static const AudioClip clip = [] {
    AudioClip c;
    c.name = "test_quarter";
    c.sampleRate = 44100;
    c.samples.assign(44100 / 4, 0.25f);
    return c;
  }();
  return clip;
}

class AudioSourceTest : public ::testing::Test {
 protected:
  Harness h;
  AudioSource* source = nullptr;

  void SetUp() override {
    SceneManager::Get().Register("AudioTest", [](Scene& s) {
      s.CreateObject("Speaker").AddComponent<AudioSource>().clip = &QuarterSecond();
    });
    h.Load("AudioTest");
    source = h.Get("Speaker").GetComponent<AudioSource>();
  }

  // Whether the mixer would send any sound to the device now.
  static bool Audible() {
    std::vector<float> out(256 * 2);
    AudioMixer::Mix(out.data(), 256, 44100);
    for (float v : out)
      if (v != 0.0f) return true;
    return false;
  }
};

TEST_F(AudioSourceTest, PlayingEndsWhenTheClipWouldHaveEnded) {
  struct Case {
    float pitch;
    bool loop;
    int framesStillPlaying;  // after these many frames it still plays
    int framesEnded;         // after these many it has ended (-1: never)
  };
  const Case cases[] = {
      {1.0f, false, 14, 15},
      {2.0f, false, 7, 8},  // twice as fast, half as long
      {1.0f, true, 120, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " loop " << c.loop);
    source->pitch = c.pitch;
    source->loop = c.loop;
    source->Play();
    h.Frames(c.framesStillPlaying);
    EXPECT_TRUE(source->isPlaying());
    if (c.framesEnded >= 0) {
      h.Frames(c.framesEnded - c.framesStillPlaying);
      EXPECT_FALSE(source->isPlaying());
    }
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
  }
}

TEST_F(AudioSourceTest, PlayRestartsTheClip) {
  source->Play();
  h.Frames(10);
  source->Play();
  h.Frames(10);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisablingOrDestroyingSilencesEverySound) {
  source->loop = true;
  source->Play();
  source->PlayOneShot(&QuarterSecond());
  ASSERT_TRUE(Audible());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FALSE(Audible());

  source->SetEnabled(true);
  source->Play();
  source->PlayOneShot(&QuarterSecond());
  ASSERT_TRUE(Audible());
  SceneManager::Get().activeScene()->Destroy(h.Get("Speaker"));
  h.Frame();
  EXPECT_FALSE(Audible());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
  source->SetEnabled(false);
  source->playOnAwake = true;
  source->loop = true;
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
}

}  // namespace
