// A fresh world: a restart or a test's set-up leaves nothing of the world before it behind.
#include <gtest/gtest.h>

#include "engine/AudioMixer.h"
#include "engine/EngineContext.h"
#include "engine/Game.h"
#include "engine/Input.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/Harness.h"

namespace {

// Has no end of its own, so once started it stays in the scheduler's count until something outside
// removes it.
Routine Forever() {
  for (;;)
    co_await NextFrame();
}

TEST(WorldReset, ARestartLeavesNothingOfTheOldWorld) {
  Harness h(7, Int2(720, 1600));
  SceneManager::Get().Register("Busy", [](Scene& s) {
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.AddComponent<UI::RectTransform>();
    canvas.AddComponent<UI::Canvas>();
    GameObject& button = s.CreateObject("Pressed", &canvas);
    // Far larger than the 720 x 1600 screen in both directions, so the press at (100, 100) below
    // has the image under it.
    button.AddComponent<UI::RectTransform>().sizeDelta = Float2(4000.0f);
    button.AddComponent<UI::Image>();
  });
  h.Load("Busy");
  GameObject& holder = SceneManager::Get().activeScene()->CreateObject("holder");
  Component& owner = holder.AddComponent<Component>();
  h.Frame();
  owner.StartRoutine(Forever());
  AudioClip clip;
  clip.sampleRate = 1000;
  // 5000 samples at 1000 a second last about five seconds, so the voice does not run out by itself
  // between the two IsPlaying checks.
  clip.samples.assign(5000, 0.1f);
  const AudioMixer::VoiceId voice = AudioMixer::Play(&clip, 1.0f, 1.0f, true);
  Storage::faults.diskFull = true;
  Game::World().saveFiles.keptAside.push_back("KeysData0.json.bad-1");
  h.PointerDown(Float2(100.0f, 100.0f));
  // These asserts show that the old world really is busy; without them the checks after the reset
  // could pass on state that was never set.
  ASSERT_TRUE(Input::State().pointerHeld);
  ASSERT_GT(Time::frameCount, 0);
  ASSERT_GT(RoutineScheduler::Get().Count(), 0u);
  ASSERT_TRUE(AudioMixer::IsPlaying(voice));
  ASSERT_FALSE(UI::Canvas::all().empty());

  Game::ResetWorld();

  EXPECT_EQ(Time::frameCount, 0);
  EXPECT_EQ(Time::timeExact, 0.0);
  EXPECT_EQ(Time::deltaTime, 0.0f);
  EXPECT_FALSE(Input::State().pointerHeld);
  // The old scene is gone, so the holder is looked up by name and the references taken before the
  // reset are not used again.
  EXPECT_EQ(SceneManager::Get().activeScene(), nullptr);
  EXPECT_EQ(SceneManager::Get().Find("holder"), nullptr);
  EXPECT_EQ(RoutineScheduler::Get().Count(), 0u);
  EXPECT_TRUE(UI::Canvas::all().empty());
  EXPECT_FALSE(AudioMixer::IsPlaying(voice));
  EXPECT_FALSE(Storage::faults.any());
  EXPECT_TRUE(Game::World().saveFiles.keptAside.empty());
  // The running game stays attached: its screen, and the screens it registered.
  EXPECT_EQ(Screen::width, 720);
  EXPECT_EQ(Screen::height, 1600);
  EXPECT_TRUE(SceneManager::Get().Has("Busy"));
  h.Load("Busy");
  EXPECT_NE(h.Find("Pressed"), nullptr);
  // Counted from zero again by this load alone; a count that had survived the reset would be
  // higher.
  EXPECT_EQ(Time::frameCount, 2);
}

}  // namespace
