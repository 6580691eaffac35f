// The scene loader: every change of scene covers the screen with a transition, builds the next
// scene in the background while the screen is covered, switches to it and uncovers it. It lives
// on the object that survives every scene change, so the steps after the switch still run.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/SceneManager.h"

class Animator;
class AudioSource;

class LoadScene : public Component {
 public:
  // The loader every part of the game loads through; null once it is destroyed (only a test
  // that tears the world down does that), so callers check.
  static LoadScene* Instance;

  Animator* animator = nullptr;
  int animCnt = 3;
  std::shared_ptr<AsyncOperation> op;
  bool isLoad = false;
  // Plays when the covered screen freezes and when the new scene is released.
  AudioSource* sound = nullptr;

  void Awake() override;
  void OnDestroy() override;

  void StartLoad(const std::string& scene);
  Routine Load(std::string scene);
  // Waits for the background load, then releases the scene and lets the overlay uncover it.
  Routine Wait();
  void EndLoad();
  // One transition without a change of scene.
  void PlayAnim();

 private:
  void Cut();
};
