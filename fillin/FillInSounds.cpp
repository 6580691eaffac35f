/*
 * Plays the puzzle's clips through one AudioSource: steps take turns through a list, Play replaces
 * the source's clip, and PlayOver adds a one-shot without replacing it.
 */
#include "fillin/FillInSounds.h"

void FillInSounds::Start() {
  if (!source) source = GetComponent<AudioSource>();
  nextStep = 0;
}

void FillInSounds::PlayStep() {
  if (steps.empty()) return;
  Play(steps[nextStep]);
  nextStep = nextStep + 1 >= static_cast<int>(steps.size()) ? 0 : nextStep + 1;
}

void FillInSounds::Play(const AudioClip* clip) {
  if (!source) return;
  source->clip = clip;
  source->Play();
}

void FillInSounds::PlayOver(const AudioClip* clip) {
  if (source && clip) source->PlayOneShot(clip);
}
