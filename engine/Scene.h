// A scene: the objects one screen of the game is made of, built by a function in the folder of
// the subsystem it belongs to. The scene owns its objects and runs their components' routines in
// the order the frame loop asks for (see Game.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

class Scene {
 public:
  explicit Scene(std::string name, bool live = true);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // Creates an empty object under `parent` (or at the root). Components added to it while the
  // scene is being built wake up when the build ends, after their references are wired.
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Deferred to the end of the frame; its sequences stop at once and its routines never run
  // again.
  void Destroy(GameObject& object);

  // The first object, in creation order, whose name or path ("Canvas/Panel/Save") matches;
  // inactive objects only when asked.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  const std::vector<GameObject*>& roots() const { return roots_; }

  // While the build depth is above zero, waking components is held back; EndBuild wakes them in
  // creation order once the outermost build ends on a live scene.
  void BeginBuild() { ++buildDepth_; }
  void EndBuild();
  bool live() const { return live_; }
  // Makes a staged scene live and wakes everything that was built into it.
  void Activate();

  // Frame steps (Game runs them for the active scene and the persistent one). Only components
  // whose class has an Update (or a LateUpdate) are listed, in update order.
  void RunStarts();
  const std::vector<Component*>& updaters() const { return updaters_; }
  const std::vector<Component*>& lateUpdaters() const { return lateUpdaters_; }
  void FlushDestroys();

  // Bumped whenever any scene's hierarchy changes shape: an object made, destroyed, turned on
  // or off or moved, a component added or switched. Whatever was worked out from the shape (the
  // interface's drawing list) is still good while the number stays the same.
  static uint64_t hierarchyVersion() { return hierarchyVersion_; }

  // Moves a root object and everything under it into `other` (the set that survives scene
  // changes).
  void MoveRootTo(GameObject& root, Scene& other);

 private:
  friend class GameObject;
  friend class Transform;
  friend class Component;
  void Register(Component* c);
  void QueueStart(Component* c) { pendingStart_.push_back(c); }
  void Wake(Component* c);
  void DestroyNow(GameObject& object);
  void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);

  std::string name_;
  bool live_;
  int buildDepth_ = 0;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  static uint64_t hierarchyVersion_;
  std::vector<Component*> updaters_;      // sorted by update order, then creation
  std::vector<Component*> lateUpdaters_;  // the same
  std::vector<Component*> pendingAwake_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> startScratch_;
  std::vector<GameObject*> pendingDestroy_;
};

// A template (prefab): builds an object tree under a parent and returns its root.
using Prefab = std::function<GameObject&(Scene&, GameObject* parent)>;

// Builds the template as one unit, so that its components wake after it is wired, and puts its
// root at `position` (local to the parent).
GameObject& Instantiate(const Prefab& prefab, Scene& scene, GameObject* parent = nullptr,
                        Float3 position = Float3(0.0f));
