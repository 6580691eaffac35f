// The fill-in puzzle's sound player: one source, so a clip started while another plays replaces
// it; the drop's clack and the hint's chime are laid over whatever plays.
#pragma once

#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class FillInSounds : public Component {
 public:
  std::vector<const AudioClip*> steps;  // step sounds, played in turn
  int nextStep = 0;
  const AudioClip* enter = nullptr;   // a piece comes into play
  const AudioClip* finish = nullptr;  // the closing sequence
  const AudioClip* drop = nullptr;
  const AudioClip* hint = nullptr;
  AudioSource* source = nullptr;

  void Start() override;

  void PlayStep();
  void PlayEnter() { Play(enter); }
  void PlayFinish() { Play(finish); }
  void Play(const AudioClip* clip);
  // Over the current sound rather than in its place.
  void PlayOver(const AudioClip* clip);
};
