/*
 * Builds one GameManager object that carries the run's components, and wires the overlay's
 * animator and the settle sound into its loader.
 */
#include "scenes/Services.h"

#include "content/Content.h"
#include "core/DataManager.h"
#include "engine/AudioSource.h"
#include "engine/Resources.h"
#include "scenes/FrameRate.h"
#include "scenes/LoadScene.h"
#include "scenes/TransitionOverlay.h"

void EnsureServices(Scene& scene) {
  if (DataManager::Instance && LoadScene::Instance) return;
  GameObject& root = scene.CreateObject("GameManager");
  root.AddComponent<DataManager>();
  root.AddComponent<FrameRate>().FPS = 60;
  LoadScene& loader = root.AddComponent<LoadScene>();
  // The count has to match the clips the overlay's controller defines, Cover_1 to Cover_3.
  loader.animCnt = TransitionOverlay::kVariants;
  loader.animator = &TransitionOverlay::Build(scene, root);
  AudioSource& sound = root.AddComponent<AudioSource>();
  sound.clip = Resources::FindClip(sfx::kSettle);
  sound.volume = 0.7f;
  loader.sound = &sound;
}
