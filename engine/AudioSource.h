// A sound source on an object: plays its clip through the mixer, and one-shot sounds beside it.
// A source that is disabled or destroyed falls silent, so a scene change never leaves a sound
// running that nobody can stop.
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/GameObject.h"

class AudioSource : public Component {
 public:
  const AudioClip* clip = nullptr;
  float volume = 1.0f;  // follows changes while playing
  float pitch = 1.0f;   // read when a sound starts
  bool loop = false;
  // Plays the clip whenever the source is enabled. Off by default: the game's sounds are all
  // started by code, at the moment something happens.
  bool playOnAwake = false;

  // Starts the clip from the beginning, replacing the clip this source was playing.
  void Play();
  // Stops the clip and every one-shot sound of this source.
  void Stop();
  // Whether the clip started by Play is still sounding (one-shots do not count).
  bool isPlaying() const;
  // Plays a clip once over whatever this source plays, at `volume` times volumeScale.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1.0f);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // One-shots this source may have sounding at once; a further one replaces the oldest.
  static constexpr int kMaxOneShots = 4;
  AudioMixer::VoiceId voice_ = 0;
  AudioMixer::VoiceId oneShots_[kMaxOneShots] = {};
  int nextOneShot_ = 0;
  float appliedVolume_ = 1.0f;
};
