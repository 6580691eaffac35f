/*
 * Keeps the tree of transforms, the world matrices derived from it and the on/off state of objects
 * and components in step. Matrices are pulled: a read checks the chain up to the root and rebuilds
 * what differs. Activity is pushed: a new parent or a switched object first gets the stored flags
 * of its subtree rewritten, and only then are the components' hooks run down the same subtree.
 * Changes to the tree, to activity and to component lists also raise one hierarchy version shared
 * by all scenes.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Scene.h"

// ---- Transform

int Transform::GetSiblingIndex() const {
  if (!parent_) {
    const auto& roots = owner_->scene().roots();
    auto it = std::find(roots.begin(), roots.end(), owner_);
    return static_cast<int>(it - roots.begin());
  }
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;  // root order is creation order
  auto& sib = parent_->children_;
  sib.erase(std::find(sib.begin(), sib.end(), this));
  // Clamped after the erase, so the index is the final place: in A, B, C, moving A to 2 leaves B,
  // C and gives B, C, A. SetAsLastSibling's huge index ends up here as the size, an append.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
  Scene::hierarchyVersion_++;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // The walk starts at newParent itself, so parenting a transform to itself is caught too.
  for (Transform* p = newParent; p; p = p->parent_)
    assert(p != this && "SetParent would make a cycle");
  // Both are read before the links change, since each depends on the old parent.
  const Float3 world = position();
  const bool wasActive = owner_->activeInHierarchy();
  Scene& scene = owner_->scene();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
  } else {
    auto& roots = scene.roots_;
    roots.erase(std::find(roots.begin(), roots.end(), owner_));
  }
  parent_ = newParent;
  if (parent_)
    parent_->children_.push_back(this);
  else
    scene.roots_.push_back(owner_);
  Scene::hierarchyVersion_++;
  owner_->RefreshActiveInHierarchy();
  if (worldPositionStays) SetPosition(world);
  const bool nowActive = owner_->activeInHierarchy();
  // Hooks run last, so an OnEnable or OnDisable already sees the new parent, position and flags.
  if (wasActive != nowActive) owner_->PropagateActive(nowActive);
}

glm::quat Transform::localRotation() const {
  const Float3 r = glm::radians(localEulerAngles);
  // z first, then x, then y.
  return glm::angleAxis(r.y, Float3(0, 1, 0)) * glm::angleAxis(r.x, Float3(1, 0, 0)) *
         glm::angleAxis(r.z, Float3(0, 0, 1));
}

namespace {
// Raised before use, so the first stamp is 1 and 0 stays free for "never made" and "no parent".
uint64_t nextStamp = 0;
}

const glm::mat4& Transform::localToWorldMatrix() const {
  if (!keepsWorldMatrices) {
    // Whatever it leaves behind is a correct matrix; the values it was made from stay as they
    // were, so a change made meanwhile is still seen once matrices are kept again.
    world_ = UncachedLocalToWorldMatrix();
    return world_;
  }
  // Within one pass a write made after this transform's first check goes unseen until the pass
  // ends.
  if (pass_ != 0 && checkedInPass_ == pass_) return world_;
  checkedInPass_ = pass_;
  // The call before the comma brings the parent's matrix and stamp up to date before the stamp is
  // read; the product below relies on that when it takes the parent's world_ directly.
  const uint64_t parentStamp = parent_ ? (parent_->localToWorldMatrix(), parent_->stamp_) : 0;
  const bool anglesMoved = localEulerAngles != madeFromAngles_;
  if (stamp_ != 0 && !anglesMoved && parentStamp == madeFromParentStamp_ &&
      localPosition == madeFromPosition_ && localScale == madeFromScale_)
    return world_;
  // The rotation is kept apart, so a transform that only moves or scales skips the trigonometry.
  if (anglesMoved || stamp_ == 0) {
    rotation_ = glm::mat3_cast(localRotation());
    madeFromAngles_ = localEulerAngles;
  }
  // Translation times rotation times scale, written out: the rotation's columns scaled.
  const glm::mat4 m(glm::vec4(rotation_[0] * localScale.x, 0.0f),
                    glm::vec4(rotation_[1] * localScale.y, 0.0f),
                    glm::vec4(rotation_[2] * localScale.z, 0.0f), glm::vec4(localPosition, 1.0f));
  world_ = parent_ ? parent_->world_ * m : m;
  madeFromPosition_ = localPosition;
  madeFromScale_ = localScale;
  madeFromParentStamp_ = parentStamp;
  // Tells the children: one that remembers parent stamp 7 finds 12 on its next read and rebuilds,
  // though its own fields are unchanged.
  stamp_ = ++nextStamp;
  return world_;
}

glm::mat4 Transform::UncachedLocalToWorldMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation()) *
                glm::scale(glm::mat4(1.0f), localScale);
  return parent_ ? parent_->UncachedLocalToWorldMatrix() * m : m;
}

Float3 Transform::position() const {
  // The world matrix's last column: the same matrix the frame draws this object with.
  return Float3(localToWorldMatrix()[3]);
}

void Transform::SetPosition(Float3 world) {
  // Goes through the inverse of the parent's matrix, so no scale above may be zero on an axis.
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Float3 Transform::lossyScale() const {
  // Multiplies axis by axis and ignores rotation: under a parent scaled (2, 1, 1), a child turned
  // 90 degrees about z reports (2, 1, 1), though its own x axis keeps length 1 and its y axis is
  // doubled.
  return parent_ ? parent_->lossyScale() * localScale : localScale;
}

Float3 Transform::TransformPoint(Float3 local) const {
  return Float3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

Float3 Transform::InverseTransformPoint(Float3 world) const {
  return Float3(glm::inverse(localToWorldMatrix()) * glm::vec4(world, 1.0f));
}

Transform* Transform::Find(std::string_view name) const {
  const size_t slash = name.find('/');
  std::string_view head = name.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->name != head) continue;
    if (slash == std::string_view::npos) return c;
    // Siblings may share a name: for "a/b", an "a" without a "b" is passed over and the next "a"
    // is tried.
    if (Transform* t = c->Find(name.substr(slash + 1))) return t;
  }
  return nullptr;
}

// ---- Component

Transform& Component::transform() const {
  return gameObject_->transform;
}

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  Scene::hierarchyVersion_++;
  // The flag is stored even when no hook may run yet; an object that is inactive or not yet awake
  // is left for a later wake.
  if (!awoken_ || !gameObject_->activeInHierarchy() || destroyed_) return;
  if (on && !onEnabled_) {
    onEnabled_ = true;
    OnEnable();
    if (!started_) gameObject_->scene().QueueStart(this);
  } else if (!on && onEnabled_) {
    onEnabled_ = false;
    // enabled_ is already false here, so a sequence that OnDisable tries to start is dropped by
    // StartRoutine.
    StopAllRoutines();
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // A sequence started on a component that cannot run sequences would never end: drop it.
  if (!isActiveAndEnabled()) return {};
  return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  RoutineScheduler::Get().Stop(this, handle);
}
void Component::StopAllRoutines() {
  RoutineScheduler::Get().StopAll(this);
}

// ---- GameObject

GameObject::GameObject(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {
  transform.owner_ = this;
}

GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  const Transform* p = transform.parent();
  // Reads the parent's stored flag, not the whole chain, so the parent must be settled first; the
  // recursion therefore goes from the top down.
  const bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  activeInHierarchy_ = now;
  for (Transform* ch : transform.children())
    ch->gameObject().RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  const bool was = activeInHierarchy_;
  activeSelf_ = on;
  Scene::hierarchyVersion_++;
  // The whole subtree's state is settled before any component hears of the change.
  RefreshActiveInHierarchy();
  const bool now = activeInHierarchy_;
  // Switching an object on under an inactive parent leaves both values false, and no hook runs.
  if (was != now) PropagateActive(now);
}

void GameObject::PropagateActive(bool nowActive) {
  // An object waiting to be destroyed can still be turned off, but never on again.
  if (destroyPending_ && nowActive) return;
  if (nowActive && (!scene_->live() || scene_->buildDepth_ > 0)) return;  // woken by EndBuild
  for (auto& c : components_) {
    Component* comp = c.get();
    if (nowActive) {
      scene_->Wake(comp);
    } else if (comp->onEnabled_) {
      comp->onEnabled_ = false;
      comp->StopAllRoutines();
      comp->OnDisable();
    }
  }
  for (Transform* ch : transform.children()) {
    GameObject& child = ch->gameObject();
    // A child switched off itself was inactive before and stays so, along with everything under
    // it.
    if (child.activeSelf_) child.PropagateActive(nowActive);
  }
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* comp = c.get();
  comp->gameObject_ = this;
  // AddComponent fills in the component's roles and update place before this call, because they
  // are read from here on.
  roles_ |= comp->roles_;
  if ((comp->roles_ & ComponentRole::kRect) && !rect_) rect_ = comp;
  Scene::hierarchyVersion_++;
  components_.push_back(std::move(c));
  scene_->Register(comp);
}

std::string GameObject::Path() const {
  std::string p = name;
  for (Transform* t = transform.parent(); t; t = t->parent())
    p = t->gameObject().name + "/" + p;
  return p;
}
