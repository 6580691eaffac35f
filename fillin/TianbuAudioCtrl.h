// The fill-in puzzle's sound player: one source, so a clip started while another plays replaces
// it; the drop's clack is laid over whatever plays.
#pragma once

#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"

class TianbuAudioCtrl : public Component {
 public:
  static TianbuAudioCtrl* Instance;

  std::vector<const AudioClip*> moves;  // step sounds, played in turn
  int moveCnt = 0;
  const AudioClip* entryBlock = nullptr;
  const AudioClip* pintuEnd = nullptr;
  const AudioClip* drop = nullptr;
  const AudioClip* hint = nullptr;
  AudioSource* audioSoure = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void PlayMove();
  void PlayEntryBlock() { PlayeClip(entryBlock); }
  void PlayerPintuEnd() { PlayeClip(pintuEnd); }
  void PlayeClip(const AudioClip* clip);
  // Over the current sound rather than in its place.
  void PlayOver(const AudioClip* clip);
};
