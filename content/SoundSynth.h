// The small synthesiser behind the game's sounds: oscillators, envelopes, fixed-seed noise,
// filters, a little room and the final normalising pass.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/AudioClip.h"

namespace synth {

inline constexpr int kRate = 44100;
inline constexpr float kPi = 3.14159265358979f;

// sin(2 pi x) for any x, from a refined parabola: within 0.1 % and far cheaper than std::sin,
// which matters because every start-up synthesises every clip.
inline float SinCycles(float x) {
  // Fold into -0.5..0.5 (a cast rather than floor, which is a library call on plain x86-64).
  const float r = x + 0.5f;
  int whole = static_cast<int>(r);
  if (r < static_cast<float>(whole)) --whole;
  x -= static_cast<float>(whole);
  const float y = 8.0f * x - 16.0f * x * std::abs(x);
  return 0.225f * (y * std::abs(y) - y) + y;
}

// A running phase in cycles, so that frequencies may glide without clicks.
struct Osc {
  float phase = 0.0f;
  float Sine(float hz) {
    // The phase stays in 0..1, so the fold into -0.5..0.5 needs no floor.
    const float x = phase < 0.5f ? phase : phase - 1.0f;
    const float y = 8.0f * x - 16.0f * x * std::abs(x);
    Advance(hz);
    return 0.225f * (y * std::abs(y) - y) + y;
  }
  // A soft triangle: warmer than a sine, without the buzz of a saw.
  float Triangle(float hz) {
    const float p = phase;
    Advance(hz);
    return 4.0f * std::abs(p - 0.5f) - 1.0f;
  }
  // A sine with some of the triangle of the same phase mixed in: a rounder, woodier tone.
  float Warm(float hz, float triangle) {
    const float p = phase;
    const float tri = 4.0f * std::abs(p - 0.5f) - 1.0f;
    return (1.0f - triangle) * Sine(hz) + triangle * tri;
  }
  void Advance(float hz) {
    phase += hz / kRate;
    if (phase >= 1.0f) phase -= 1.0f;
  }
};

// A struck mode (one partial of a bell, a bar or a block): a phasor that turns and shrinks a
// little every sample, so pitch and exponential decay cost one complex multiply. AddModes runs
// them.
struct Mode {
  float re, im = 0.0f, c, s;
  Mode(float hz, float decay, float amp) : re(amp) {
    const float r = std::exp(-1.0f / (decay * kRate));
    const float w = 2.0f * kPi * hz / kRate;
    c = r * std::cos(w);
    s = r * std::sin(w);
  }
};

// Adds struck modes to the clip from `start` seconds, all under one soft attack, until they have
// all faded below hearing. The modes run side by side in one pass, which keeps the processor
// busy on independent sums instead of waiting on one chain.
template <size_t N>
void AddModes(std::vector<float>& out, float start, float attack,
              const std::array<Mode, N>& modes) {
  // Plain local arrays, so the compiler keeps the phasors in registers.
  float re[N], im[N], c[N], s[N];
  for (size_t k = 0; k < N; ++k) {
    re[k] = modes[k].re;
    im[k] = modes[k].im;
    c[k] = modes[k].c;
    s[k] = modes[k].s;
  }
  const float kRise = std::exp(-1.0f / (attack * kRate));
  float rise = 1.0f;
  // Once the modes are 66 dB below their strike they are inaudible in the finished clip.
  float quiet = 0.0f;
  for (size_t k = 0; k < N; ++k)
    quiet += 5e-4f * (std::abs(re[k]) + std::abs(im[k]));
  for (size_t i = static_cast<size_t>(start * kRate); i < out.size(); ++i) {
    float sum = 0.0f;
    for (size_t k = 0; k < N; ++k) {
      sum += im[k];
      const float r = re[k] * c[k] - im[k] * s[k];
      im[k] = re[k] * s[k] + im[k] * c[k];
      re[k] = r;
    }
    out[i] += sum * (1.0f - rise);
    rise = rise > 1e-6f ? rise * kRise : 0.0f;  // no creeping into denormals
    if ((i & 255) == 0) {
      float level = 0.0f;
      for (size_t k = 0; k < N; ++k) {
        const float l = std::abs(re[k]) + std::abs(im[k]);
        // A fast partial that has died is stopped outright: left alone it would sink into
        // denormal numbers, which are many times slower to multiply.
        if (l < 1e-7f) re[k] = im[k] = 0.0f;
        level += l;
      }
      if (level < quiet) break;
    }
  }
}

// White noise from a fixed-seed generator, so every run sounds the same.
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed * 2654435761u + 1u) {}
  float Next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
  }
};

// A one-pole low-pass, for taking the edge off noise and clicks.
struct LowPass {
  float y = 0.0f;
  float hz = -1.0f, a = 0.0f;
  float Run(float x, float cutoff) {
    if (cutoff != hz) {
      hz = cutoff;
      a = 1.0f - std::exp(-2.0f * kPi * hz / kRate);
    }
    y += a * (x - y);
    return y;
  }
};

// A state-variable filter whose cut-off may move every sample (sweeps, swishes).
struct Svf {
  float low = 0.0f, band = 0.0f;
  float BandPass(float x, float hz, float q) {
    const float f = 2.0f * SinCycles(std::min(hz, kRate / 6.0f) / (2.0f * kRate));
    low += f * band;
    const float high = x - low - band / q;
    band += f * high;
    return band;
  }
};

// An exponential fall towards zero with time constant `seconds`, one multiply per sample.
struct Decay {
  float value = 1.0f;
  float k;
  explicit Decay(float seconds) : k(std::exp(-1.0f / (seconds * kRate))) {}
  float Next() {
    const float v = value;
    value = value > 1e-7f ? value * k : 0.0f;  // denormals would cost a hundred cycles each
    return v;
  }
};

// A pluck: a quick rise over `attack` seconds and an exponential fall with time constant
// `decay`. Done once it has faded below hearing, so voices stop costing time.
struct Pluck {
  Decay rise, fall;
  Pluck(float attack, float decay) : rise(attack), fall(decay) {}
  float Next() { return (1.0f - rise.Next()) * fall.Next(); }
  bool Done() const { return fall.value < 1e-3f; }
};

// A smooth rise from 0 at x = 0 to 1 at x = 1, held at both ends.
inline float Rise(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

// A smooth swell from 0 to 1 and back over [0, length]: raised cosine.
inline float Swell(float t, float length) {
  if (t <= 0.0f || t >= length) return 0.0f;
  return 0.5f - 0.5f * std::cos(2.0f * kPi * t / length);
}

inline std::vector<float> Buffer(float seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f);
}

inline float TimeOf(size_t i) {
  return static_cast<float>(i) / kRate;
}

// A short, warm room (four combs into two all-passes) mixed under the dry sound, so chimes ring
// out instead of stopping dead.
void AddRoom(std::vector<float>& s, float mix);

// Scales the clip to the given peak and fades its very ends, so it never clicks on or off.
void Finish(std::vector<float>& s, float peak = 0.6f);

// Named sounds, each finished, as the clips the mixer plays.
std::vector<AudioClip> ToClips(std::vector<std::pair<const char*, std::vector<float>>> made);

}  // namespace synth
