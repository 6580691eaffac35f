// Scene loading: every screen is registered by name with the function that builds it. A load in
// the background builds the next scene while the current one keeps running and holds it back
// until its activation is allowed, as the transition overlay needs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Scene.h"

using SceneBuilder = std::function<void(Scene&)>;

// A pending background load. Its progress stops at 0.9 while the activation is held back, and
// reaches 1 with isDone when the new scene has replaced the old one. A newer load supersedes it
// (isDone without the scene). The caller and the scene manager share it, so a handle stays
// readable however many loads come after it.
struct AsyncOperation {
  std::string sceneName;
  float progress = 0.0f;
  bool allowSceneActivation = true;
  bool isDone = false;
  int priority = 0;
};

enum class ThreadPriority { Low, BelowNormal, Normal, High };

class SceneManager {
 public:
  static SceneManager& Get();
  SceneManager();
  SceneManager(SceneManager&&) = default;
  // The active scene goes before the persistent one, whose objects it may still call.
  ~SceneManager();

  // The screens the program knows are the same in every world: they outlive a reset.
  void Register(std::string name, SceneBuilder builder);
  bool Has(std::string_view name) const;
  // Every registered scene, in the order of registration.
  std::vector<std::string> Names() const;

  // Replaces the active scene at the end of this frame.
  void LoadScene(std::string_view name);
  // Builds the scene at the end of this frame into a staged scene; it replaces the active one at
  // the end of the first frame in which allowSceneActivation is true. An unknown name logs an
  // error and returns nullptr.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

  Scene* activeScene() const { return active_.get(); }
  Scene& persistent() { return *persistent_; }
  // Keeps a root object (and everything under it) alive across scene changes.
  void DontDestroyOnLoad(GameObject& root);

  // Looks in the active scene, then in the persistent one.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;

  ThreadPriority backgroundLoadingPriority = ThreadPriority::Normal;
  // Frame steps, called by Game.
  void RunStarts();
  // The components of both scenes that have an Update (or a LateUpdate), in update order.
  void CollectUpdaters(std::vector<Component*>& out) const;
  void CollectLateUpdaters(std::vector<Component*>& out) const;
  void EndFrame();
  // Every scene whose objects take part in a frame: the persistent set, then the active scene.
  template <typename F>
  void ForEachScene(F f) {
    f(*persistent_);
    if (active_) f(*active_);
  }

 private:
  const SceneBuilder* FindBuilder(std::string_view name) const;
  std::unique_ptr<Scene> Build(std::string_view name, bool live);

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> staged_;
  std::string immediate_;  // scene to load at the end of the frame
  std::shared_ptr<AsyncOperation> pendingOp_;
};
