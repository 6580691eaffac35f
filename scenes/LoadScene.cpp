/*
 * Runs a scene change as two routines that share op and isLoad. Load starts the transition,
 * freezes it and begins the background load with activation held back; Wait polls the progress,
 * releases the scene through EndLoad and unfreezes the overlay. While isLoad is set, Load turns
 * further requests away.
 */
#include "scenes/LoadScene.h"

#include "core/StaticUtils.h"
#include "engine/Animator.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/Random.h"

LoadScene* LoadScene::Instance = nullptr;

void LoadScene::Awake() {
  Instance = this;
}

void LoadScene::OnDestroy() {
  // A newer loader may have taken the pointer in Awake, and an older one going away must not clear
  // it.
  if (Instance == this) Instance = nullptr;
}

void LoadScene::StartLoad(const std::string& scene) {
  StartRoutine(Load(scene));
}

void LoadScene::Cut() {
  if (!animator) return;
  animator->SetInteger("number", Random::Range(1, animCnt + 1));
  animator->SetTrigger("Cut");
}

// The name is taken by value because the routine uses it after its waits, when the caller's string
// may be gone.
Routine LoadScene::Load(std::string scene) {
  if (isLoad) co_return;
  // A scene that does not exist would leave the screen covered for good: refuse it before the
  // overlay starts, so the player stays where they are.
  if (!SceneManager::Get().Has(scene)) {
    Log::Error("LoadScene: there is no scene named " + scene);
    co_return;
  }
  isLoad = true;
  Cut();
  co_await EndOfFrame();
  SceneManager::Get().backgroundLoadingPriority = ThreadPriority::Low;
  co_await ::Wait(0.51f);
  if (animator) animator->speed = 0.0f;
  op = SceneManager::Get().LoadSceneAsync(scene);
  if (op) op->allowSceneActivation = false;
  StartRoutine(Wait());
}

Routine LoadScene::Wait() {
  do {
    co_await EndOfFrame();
  } while (op && op->progress < 0.89f);
  EndLoad();
  co_await ::Wait(0.2f);
  if (animator) animator->speed = 1.0f;
}

void LoadScene::EndLoad() {
  isLoad = false;
  if (op) op->allowSceneActivation = true;
  if (sound) sound->Play();
}

void LoadScene::PlayAnim() {
  isLoad = true;
  Cut();
  StaticUtils::DelayToDo(*this, 0.51f, [this] {
    if (animator) animator->speed = 0.0f;
    if (sound) sound->Play();
  });
  // The overlay stands frozen from 0.51 to 0.85 seconds, about a third of a second.
  StaticUtils::DelayToDo(*this, 0.85f, [this] {
    if (animator) animator->speed = 1.0f;
  });
  StaticUtils::DelayToDo(*this, 1.0f, [this] { isLoad = false; });
}
