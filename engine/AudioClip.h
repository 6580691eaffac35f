// A sound as mono PCM samples; content/ synthesises every clip the game plays.
#pragma once

#include <string>
#include <vector>

struct AudioClip {
  std::string name;
  int sampleRate = 44100;
  std::vector<float> samples;  // mono, -1..1

  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }
};
