/*
 * Plays the puzzle's clips through the AudioSource looked up in Start; without a source the play
 * calls make no sound.
 */
#include "fillin/TianbuAudioCtrl.h"

TianbuAudioCtrl* TianbuAudioCtrl::Instance = nullptr;

void TianbuAudioCtrl::Awake() {
  Instance = this;
}

void TianbuAudioCtrl::Start() {
  audioSoure = GetComponent<AudioSource>();
  moveCnt = 0;
}

void TianbuAudioCtrl::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void TianbuAudioCtrl::PlayMove() {
  if (moves.empty()) return;
  PlayeClip(moves[moveCnt]);
  // Three moves play as 0, 1, 2, 0; the index advances even when no source is there.
  moveCnt = moveCnt + 1 >= static_cast<int>(moves.size()) ? 0 : moveCnt + 1;
}

void TianbuAudioCtrl::PlayeClip(const AudioClip* clip) {
  if (!audioSoure) return;
  audioSoure->clip = clip;
  audioSoure->Play();
}

void TianbuAudioCtrl::PlayOver(const AudioClip* clip) {
  if (audioSoure && clip) audioSoure->PlayOneShot(clip);
}
