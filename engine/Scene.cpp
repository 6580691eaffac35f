#include "engine/Scene.h"

#include <algorithm>

namespace {
uint64_t nextCreationIndex = 1;

bool UpdateBefore(const Component* a, const Component* b) {
  if (a->updateOrder() != b->updateOrder()) return a->updateOrder() < b->updateOrder();
  return a->creationIndex() < b->creationIndex();
}
void InsertSorted(std::vector<Component*>& list, Component* c) {
  list.insert(std::upper_bound(list.begin(), list.end(), c, UpdateBefore), c);
}

void Erase(std::vector<Component*>& list, Component* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) list.erase(it);
}

}  // namespace

uint64_t Scene::hierarchyVersion_ = 0;

Scene::Scene(std::string name, bool live) : name_(std::move(name)), live_(live) {}

Scene::~Scene() {
  ++hierarchyVersion_;
  // Tear down from the roots so that every component hears OnDisable and OnDestroy once.
  std::vector<GameObject*> all;
  for (GameObject* r : roots_)
    CollectSubtree(*r, all);
  for (GameObject* o : all) {
    for (auto& c : o->components_) {
      Component* comp = c.get();
      if (comp->destroyed_) continue;
      comp->StopAllRoutines();
      if (comp->onEnabled_) {
        comp->onEnabled_ = false;
        comp->OnDisable();
      }
    }
  }
  for (GameObject* o : all) {
    for (auto& c : o->components_) {
      Component* comp = c.get();
      if (comp->destroyed_) continue;
      comp->destroyed_ = true;
      if (comp->awoken_) comp->OnDestroy();
      comp->StopAllRoutines();
    }
  }
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& o = *objects_.back();
  ++hierarchyVersion_;
  if (parent) {
    assert(&parent->scene() == this && "CreateObject: the parent belongs to another scene");
    o.transform.parent_ = &parent->transform;
    parent->transform.children_.push_back(&o.transform);
    o.activeInHierarchy_ = parent->activeInHierarchy_;
  } else {
    roots_.push_back(&o);
  }
  return o;
}

void Scene::Register(Component* c) {
  c->creationIndex_ = nextCreationIndex++;
  if (c->hasUpdate_) InsertSorted(updaters_, c);
  if (c->hasLateUpdate_) InsertSorted(lateUpdaters_, c);
  if (!live_ || buildDepth_ > 0) {
    pendingAwake_.push_back(c);
  } else if (c->gameObject().activeInHierarchy()) {
    Wake(c);
  }
}

void Scene::Wake(Component* c) {
  if (c->destroyed_ || c->gameObject().destroyed()) return;
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  // Awake may have turned the object or the component off.
  if (c->enabled_ && !c->onEnabled_ && c->gameObject().activeInHierarchy() && !c->destroyed_) {
    c->onEnabled_ = true;
    c->OnEnable();
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void Scene::EndBuild() {
  assert(buildDepth_ > 0 && "EndBuild without BeginBuild");
  if (--buildDepth_ > 0 || !live_) return;
  std::vector<Component*> wake;
  wake.swap(pendingAwake_);
  for (Component* c : wake)
    if (c->gameObject().activeInHierarchy()) Wake(c);
}

void Scene::Activate() {
  live_ = true;
  BeginBuild();
  EndBuild();
}

void Scene::RunStarts() {
  // Starts may create objects whose components want Start too: loop until none is left.
  while (!pendingStart_.empty()) {
    startScratch_.swap(pendingStart_);
    pendingStart_.clear();
    for (Component* c : startScratch_) {
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->Start();
    }
    startScratch_.clear();
  }
}

void Scene::Destroy(GameObject& object) {
  if (object.destroyPending_) return;
  std::vector<GameObject*> sub;
  CollectSubtree(object, sub);
  for (GameObject* o : sub) {
    o->destroyPending_ = true;
    for (auto& c : o->components_)
      c->StopAllRoutines();
  }
  pendingDestroy_.push_back(&object);
}

void Scene::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (Transform* ch : object.transform.children())
    CollectSubtree(ch->gameObject(), out);
}

void Scene::DestroyNow(GameObject& object) {
  std::vector<GameObject*> sub;
  CollectSubtree(object, sub);
  for (GameObject* o : sub) {
    for (auto& c : o->components_) {
      Component* comp = c.get();
      if (comp->onEnabled_) {
        comp->onEnabled_ = false;
        comp->OnDisable();
      }
    }
  }
  for (GameObject* o : sub) {
    for (auto& c : o->components_) {
      Component* comp = c.get();
      comp->destroyed_ = true;
      if (comp->awoken_) comp->OnDestroy();
      comp->StopAllRoutines();
    }
  }
  ++hierarchyVersion_;
  // Unlink from the hierarchy.
  if (Transform* p = object.transform.parent_) {
    auto& sib = p->children_;
    sib.erase(std::find(sib.begin(), sib.end(), &object.transform));
  } else {
    roots_.erase(std::find(roots_.begin(), roots_.end(), &object));
  }
  auto dead = [](Component* c) { return c->destroyed_; };
  updaters_.erase(std::remove_if(updaters_.begin(), updaters_.end(), dead), updaters_.end());
  lateUpdaters_.erase(std::remove_if(lateUpdaters_.begin(), lateUpdaters_.end(), dead),
                      lateUpdaters_.end());
  pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(), dead),
                      pendingAwake_.end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead),
                      pendingStart_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                [&](const std::unique_ptr<GameObject>& o) {
                                  return std::find(sub.begin(), sub.end(), o.get()) != sub.end();
                                }),
                 objects_.end());
}

void Scene::FlushDestroys() {
  while (!pendingDestroy_.empty()) {
    std::vector<GameObject*> list;
    list.swap(pendingDestroy_);
    for (GameObject* o : list) {
      // A child already removed with its parent is gone from objects_.
      bool alive = std::any_of(objects_.begin(), objects_.end(),
                               [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
      if (alive) DestroyNow(*o);
    }
  }
}

GameObject* Scene::Find(std::string_view nameOrPath, bool includeInactive) const {
  const bool isPath = nameOrPath.find('/') != std::string_view::npos;
  for (const auto& o : objects_) {
    if (o->destroyed()) continue;
    if (!includeInactive && !o->activeInHierarchy()) continue;
    if (isPath ? o->Path() == nameOrPath : o->name == nameOrPath) return o.get();
  }
  return nullptr;
}

void Scene::MoveRootTo(GameObject& root, Scene& other) {
  if (&other == this) return;
  ++hierarchyVersion_;
  if (root.transform.parent_) root.transform.SetParent(nullptr);
  std::vector<GameObject*> sub;
  CollectSubtree(root, sub);
  roots_.erase(std::find(roots_.begin(), roots_.end(), &root));
  other.roots_.push_back(&root);
  for (GameObject* o : sub) {
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
    other.objects_.push_back(std::move(*it));
    objects_.erase(it);
    o->scene_ = &other;
    for (auto& c : o->components_) {
      Component* comp = c.get();
      if (comp->hasUpdate_) {
        Erase(updaters_, comp);
        InsertSorted(other.updaters_, comp);
      }
      if (comp->hasLateUpdate_) {
        Erase(lateUpdaters_, comp);
        InsertSorted(other.lateUpdaters_, comp);
      }
      auto ps = std::find(pendingStart_.begin(), pendingStart_.end(), comp);
      if (ps != pendingStart_.end()) {
        pendingStart_.erase(ps);
        other.pendingStart_.push_back(comp);
      }
      auto pa = std::find(pendingAwake_.begin(), pendingAwake_.end(), comp);
      if (pa != pendingAwake_.end()) {
        pendingAwake_.erase(pa);
        other.pendingAwake_.push_back(comp);
      }
    }
  }
}

GameObject& Instantiate(const Prefab& prefab, Scene& scene, GameObject* parent, Float3 position) {
  scene.BeginBuild();
  GameObject& root = prefab(scene, parent);
  root.transform.localPosition = position;
  scene.EndBuild();
  return root;
}
