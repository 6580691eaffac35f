/*
 * Holds a persistent, an active and a staged scene, and swaps the active one at the end of a
 * frame. The load calls only note a request; EndFrame carries it out after both running scenes
 * have flushed their destroys. Builders sit in one list shared by all managers. Frame steps visit
 * the persistent scene first and manage without an active one.
 */
#include "engine/SceneManager.h"

#include <algorithm>

#include "engine/EngineContext.h"
#include "engine/Game.h"
#include "engine/Log.h"

namespace {

struct Entry {
  std::string name;
  SceneBuilder builder;
};

// A function-local static exists from the first call, so registration during static initialisation
// finds the list whatever the order.
std::vector<Entry>& Builders() {
  static std::vector<Entry> builders;
  return builders;
}

}  // namespace

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

// The persistent scene goes with the members, so that it is still there while it goes.
SceneManager::~SceneManager() {
  staged_.reset();
  active_.reset();
}

SceneManager& SceneManager::Get() {
  return Game::World().scenes;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
  for (Entry& e : Builders()) {
    if (e.name == name) {
      // A repeated name swaps the builder in place, so it keeps its position in Names().
      e.builder = std::move(builder);
      return;
    }
  }
  Builders().push_back({std::move(name), std::move(builder)});
}

bool SceneManager::Has(std::string_view name) const {
  return FindBuilder(name) != nullptr;
}

std::vector<std::string> SceneManager::Names() const {
  std::vector<std::string> names;
  for (const Entry& e : Builders())
    names.push_back(e.name);
  return names;
}

// The pointer leads into the vector, so count on it only until the next Register.
const SceneBuilder* SceneManager::FindBuilder(std::string_view name) const {
  for (const Entry& e : Builders())
    if (e.name == name) return &e.builder;
  return nullptr;
}

std::unique_ptr<Scene> SceneManager::Build(std::string_view name, bool live) {
  const SceneBuilder* b = FindBuilder(name);
  if (!b) return nullptr;
  auto scene = std::make_unique<Scene>(std::string(name), live);
  // Holds waking back until the builder has wired everything; for a scene that isn't live, waking
  // waits further, for Activate.
  scene->BeginBuild();
  (*b)(*scene);
  scene->EndBuild();
  return scene;
}

void SceneManager::LoadScene(std::string_view name) {
  if (!Has(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return;
  }
  immediate_ = std::string(name);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  if (!Has(name)) {
    Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = std::string(name);
  op->priority = static_cast<int>(backgroundLoadingPriority);
  if (pendingOp_) pendingOp_->isDone = true;  // a newer load supersedes it
  // Dropping a scene built for the older request makes EndFrame build the new name instead of
  // activating the wrong one.
  staged_.reset();
  pendingOp_ = op;
  return op;
}

void SceneManager::DontDestroyOnLoad(GameObject& root) {
  Scene& from = root.scene();
  from.MoveRootTo(root, *persistent_);
}

GameObject* SceneManager::Find(std::string_view nameOrPath, bool includeInactive) const {
  if (active_)
    if (GameObject* o = active_->Find(nameOrPath, includeInactive)) return o;
  return persistent_->Find(nameOrPath, includeInactive);
}

void SceneManager::RunStarts() {
  persistent_->RunStarts();
  if (active_) active_->RunStarts();
}

namespace {

// Both lists are already sorted; merging keeps the frame free of sorting.
void Merge(const std::vector<Component*>& a, const std::vector<Component*>* b,
           std::vector<Component*>& out) {
  out.clear();
  if (!b) {
    out.insert(out.end(), a.begin(), a.end());
    return;
  }
  std::merge(a.begin(), a.end(), b->begin(), b->end(), std::back_inserter(out),
             [](const Component* x, const Component* y) {
               // Components of order 0 and 5 with creation indexes 1 and 2, merged with one of
               // order 0 and index 3, run as 1, 3, 2.
               if (x->updateOrder() != y->updateOrder()) return x->updateOrder() < y->updateOrder();
               return x->creationIndex() < y->creationIndex();
             });
}

}  // namespace

void SceneManager::CollectUpdaters(std::vector<Component*>& out) const {
  Merge(persistent_->updaters(), active_ ? &active_->updaters() : nullptr, out);
}

void SceneManager::CollectLateUpdaters(std::vector<Component*>& out) const {
  Merge(persistent_->lateUpdaters(), active_ ? &active_->lateUpdaters() : nullptr, out);
}

void SceneManager::EndFrame() {
  persistent_->FlushDestroys();
  if (active_) active_->FlushDestroys();

  if (!immediate_.empty()) {
    std::string name;
    // Emptied before the teardown and the build, so a LoadScene made during either is kept for the
    // next EndFrame.
    name.swap(immediate_);
    active_.reset();
    active_ = Build(name, true);
    return;
  }
  if (!pendingOp_) return;
  if (!staged_) {
    // A request made in frame 10 is built at the end of 10 and goes live at the end of 11 at the
    // earliest.
    staged_ = Build(pendingOp_->sceneName, false);
    pendingOp_->progress = 0.9f;
    return;  // loaded this frame; activation, if allowed, happens at the end of a later frame
  }
  if (pendingOp_->allowSceneActivation) {
    active_.reset();  // the old scene's components hear OnDisable and OnDestroy first
    active_ = std::move(staged_);
    // Comes after the move, so waking components already find the new scene as the active one.
    active_->Activate();
    pendingOp_->progress = 1.0f;
    pendingOp_->isDone = true;
    pendingOp_.reset();
  }
}
