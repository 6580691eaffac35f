// Voices that play clips, mixed on the main thread. A backend pulls samples with Mix as its
// device needs them; the null backend calls Advance so that playing clips still end on time.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/AudioClip.h"

// The voices of one world (engine/EngineContext.h).
struct AudioVoices {
  struct Voice {
    uint32_t id = 0;
    const AudioClip* clip = nullptr;
    double position = 0.0;  // in the clip's samples
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
  };
  static constexpr int kCount = 32;
  Voice voices[kCount];
  uint32_t nextId = 1;
  float masterVolume = 1.0f;
};

class AudioMixer {
 public:
  using VoiceId = uint32_t;
  static constexpr int kMaxVoices = AudioVoices::kCount;

  // Starts a clip; returns 0 when the clip is empty or every voice is busy (the quietest oldest
  // voice is not stolen: a game sound is short and the next one comes soon).
  static VoiceId Play(const AudioClip* clip, float volume, float pitch, bool loop);
  static void Stop(VoiceId id);
  static bool IsPlaying(VoiceId id);
  // Whether any voice sounds (the frame loop keeps feeding the device then).
  static bool AnyPlaying();
  static void SetVolume(VoiceId id, float volume);

  // Adds the voices into interleaved stereo `out` (frames * 2 floats, which it first clears) and
  // moves them on; a voice's clip is resampled from its own rate to `sampleRate`.
  static void Mix(float* out, int frames, int sampleRate);
  // Moves the voices on by `seconds` without producing sound.
  static void Advance(double seconds);
  static void StopAll();

  static float& masterVolume;

 private:
  using Voice = AudioVoices::Voice;
  static Voice* Find(VoiceId id);
};
