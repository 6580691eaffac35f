/*
 * Keeps the sounding voices in a fixed table inside the current world and turns them into stereo
 * output. Play claims a free slot and hands back its id; later calls look the slot up by that id,
 * so one whose voice has ended finds nothing. Mix and Advance each move voices on and free the
 * finished ones, so a stretch of time should go through one of them, not both.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/EngineContext.h"
#include "engine/Game.h"

float& AudioMixer::masterVolume = Game::World().audio.masterVolume;

AudioMixer::VoiceId AudioMixer::Play(const AudioClip* clip, float volume, float pitch, bool loop) {
  // An empty clip must not take a voice: looping wraps with fmod by the sample count, which gives
  // NaN for zero.
  if (!clip || clip->samples.empty()) return 0;
  for (Voice& v : Game::World().audio.voices) {
    if (v.id != 0) continue;
    v.id = Game::World().audio.nextId++;
    // Id 0 marks a free slot, so the counter skips it after wrapping past 4294967295.
    if (Game::World().audio.nextId == 0) Game::World().audio.nextId = 1;
    v.clip = clip;
    v.position = 0.0;
    v.volume = volume;
    // A pitch above zero keeps positions moving forward, so Mix never indexes before the first
    // sample.
    v.pitch = pitch > 0.0f ? pitch : 1.0f;
    v.loop = loop;
    return v.id;
  }
  return 0;
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  if (id == 0) return nullptr;
  for (Voice& v : Game::World().audio.voices)
    if (v.id == id) return &v;
  return nullptr;
}

void AudioMixer::Stop(VoiceId id) {
  if (Voice* v = Find(id)) *v = Voice{};
}

bool AudioMixer::IsPlaying(VoiceId id) {
  return Find(id) != nullptr;
}

bool AudioMixer::AnyPlaying() {
  for (const Voice& v : Game::World().audio.voices)
    if (v.id != 0 && v.clip) return true;
  return false;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  if (Voice* v = Find(id)) v->volume = volume;
}

void AudioMixer::StopAll() {
  for (Voice& v : Game::World().audio.voices)
    v = Voice{};
}

void AudioMixer::Mix(float* out, int frames, int sampleRate) {
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  for (Voice& v : Game::World().audio.voices) {
    if (v.id == 0) continue;
    const std::vector<float>& s = v.clip->samples;
    // Clip samples per output frame: a 22050 Hz clip at pitch 2 into a 44100 Hz device gives 22050
    // / 44100 * 2 = 1.
    const double step = static_cast<double>(v.clip->sampleRate) / sampleRate * v.pitch;
    const float gain = v.volume * masterVolume;
    for (int i = 0; i < frames; ++i) {
      if (v.position >= s.size()) {
        if (!v.loop) break;
        // Keeps the overshoot so that the loop stays in time: 100.5 in a 100-sample clip resumes
        // at 0.5.
        v.position = std::fmod(v.position, static_cast<double>(s.size()));
      }
      const size_t k = static_cast<size_t>(v.position);
      const double frac = v.position - k;
      // Past the last sample a loop blends into its first one, while a single play blends towards
      // silence.
      const float next = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.0f);
      const float sample = static_cast<float>(s[k] * (1.0 - frac) + next * frac) * gain;
      out[i * 2] += sample;
      out[i * 2 + 1] += sample;
      v.position += step;
    }
    if (!v.loop && v.position >= s.size()) v = Voice{};
  }
  for (int i = 0; i < frames * 2; ++i)
    out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioMixer::Advance(double seconds) {
  for (Voice& v : Game::World().audio.voices) {
    if (v.id == 0) continue;
    const double len = static_cast<double>(v.clip->samples.size());
    v.position += seconds * v.clip->sampleRate * v.pitch;
    if (v.position >= len) {
      if (v.loop)
        v.position = std::fmod(v.position, len);
      else
        v = Voice{};
    }
  }
}
