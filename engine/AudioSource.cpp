// The sound source: a thin owner of mixer voices.
#include "engine/AudioSource.h"

void AudioSource::Play() {
  // Harmless for an id of 0 or a voice that has ended, as the mixer then finds no slot.
  AudioMixer::Stop(voice_);
  voice_ = AudioMixer::Play(clip, volume, pitch, loop);
  appliedVolume_ = volume;
}

void AudioSource::Stop() {
  AudioMixer::Stop(voice_);
  voice_ = 0;
  for (AudioMixer::VoiceId& id : oneShots_) {
    AudioMixer::Stop(id);
    id = 0;
  }
}

bool AudioSource::isPlaying() const {
  return AudioMixer::IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  // Reuse a slot whose sound has ended; otherwise cut the oldest one short.
  int slot = -1;
  for (int i = 0; i < kMaxOneShots && slot < 0; ++i)
    if (!AudioMixer::IsPlaying(oneShots_[i])) slot = i;
  if (slot < 0) {
    slot = nextOneShot_;
    AudioMixer::Stop(oneShots_[slot]);
  }
  // When all four are busy the slots are cut in turn: after slot 3 comes (3 + 1) % 4 = 0.
  nextOneShot_ = (slot + 1) % kMaxOneShots;
  // The volume is fixed here, since Update passes later changes on to voice_ alone.
  oneShots_[slot] = AudioMixer::Play(oneShot, volume * volumeScale, pitch, false);
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
  // Comparing with the last volume sent avoids a mixer lookup in frames where nothing changed.
  if (voice_ != 0 && volume != appliedVolume_) {
    AudioMixer::SetVolume(voice_, volume);
    appliedVolume_ = volume;
  }
}

void AudioSource::OnDisable() {
  Stop();
}
void AudioSource::OnDestroy() {
  Stop();
}
