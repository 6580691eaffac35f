// The synthesiser's room and finishing pass.
#include "content/SoundSynth.h"

#include <array>

namespace synth {

void AddRoom(std::vector<float>& s, float mix) {
  // Comb lengths with no common factor, so their echoes never line up into a pitch.
  constexpr std::array<size_t, 4> kCombs = {1116, 1277, 1422, 1617};
  constexpr std::array<size_t, 2> kAllPasses = {556, 341};
  std::vector<float> wet(s.size(), 0.0f);
  // The four combs run side by side, so their damping filters overlap in the processor.
  std::array<std::vector<float>, 4> lines;
  std::array<size_t, 4> at{};
  std::array<float, 4> damp{};
  for (size_t k = 0; k < 4; ++k)
    lines[k].assign(kCombs[k], 0.0f);
  for (size_t i = 0; i < s.size(); ++i) {
    float sum = 0.0f;
    for (size_t k = 0; k < 4; ++k) {
      const float out = lines[k][at[k]];
      damp[k] += 0.35f * (out - damp[k]);  // high echoes die first, as in a soft-furnished room
      // The tiny offset keeps the dying echoes out of denormal numbers, which are slow.
      lines[k][at[k]] = s[i] + damp[k] * 0.62f + 1e-18f;
      sum += out;
      at[k] = at[k] + 1 == kCombs[k] ? 0 : at[k] + 1;
    }
    wet[i] = sum * 0.25f;
  }
  for (size_t len : kAllPasses) {
    std::vector<float> line(len, 0.0f);
    size_t at = 0;
    for (float& w : wet) {
      const float delayed = line[at];
      const float in = w;
      line[at] = in + delayed * 0.5f;
      w = delayed - in * 0.5f;
      at = at + 1 == len ? 0 : at + 1;
    }
  }
  for (size_t i = 0; i < s.size(); ++i)
    s[i] += wet[i] * mix;
}

std::vector<AudioClip> ToClips(std::vector<std::pair<const char*, std::vector<float>>> made) {
  std::vector<AudioClip> clips;
  clips.reserve(made.size());
  for (auto& [name, samples] : made) {
    Finish(samples);
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = kRate;
    clip.samples = std::move(samples);
    clips.push_back(std::move(clip));
  }
  return clips;
}

void Finish(std::vector<float>& s, float peak) {
  float top = 0.0f;
  for (float v : s)
    top = std::max(top, std::abs(v));
  if (top > 0.0f)
    for (float& v : s)
      v *= peak / top;
  // A 1 ms fade in and an 8 ms fade out, ending on exact silence.
  const size_t in = std::min(s.size(), static_cast<size_t>(kRate / 1000));
  for (size_t i = 0; i < in; ++i)
    s[i] *= static_cast<float>(i) / in;
  const size_t out = std::min(s.size(), static_cast<size_t>(kRate * 8 / 1000));
  for (size_t i = 0; i < out; ++i) {
    const float g = static_cast<float>(i) / out;
    s[s.size() - 1 - i] *= g * g;
  }
}

}  // namespace synth
