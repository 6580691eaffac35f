// Objects, their transforms and their components: the building blocks of every scene.
//
// A scene owns its objects; everything else holds plain non-owning pointers. Components get
// Awake when their object first becomes active (after the scene or template that builds them has
// wired their references), OnEnable/OnDisable as they turn on and off, Start once before their
// first Update, and OnDestroy when their object is destroyed at the end of a frame.
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/UpdateOrder.h"

class GameObject;
class Scene;
class Component;

class Transform {
 public:
  Float3 localPosition{0.0f};
  // Euler angles in degrees: z turns in the drawing plane, x and y tilt in depth. Applied in the
  // order z, x, y.
  Float3 localEulerAngles{0.0f};
  Float3 localScale{1.0f};

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const { return parent_; }
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

  // Re-parents; with worldPositionStays the world position is kept (rotation and scale are kept
  // local, which is all the game needs).
  void SetParent(Transform* newParent, bool worldPositionStays = true);

  // The world matrix, kept from the last call and made again only when this transform's local
  // position, angles or scale, or a parent's, differ from the values it was made from (the
  // fields above are written directly all over the game, so each call compares them: nine floats
  // a level instead of building the matrix from the angles).
  const glm::mat4& localToWorldMatrix() const;
  // The same matrix built afresh from the angles up the whole chain on every call, as frames did
  // before the kept matrices.
  glm::mat4 UncachedLocalToWorldMatrix() const;
  // Off, localToWorldMatrix builds afresh on every call: only the frame benches turn it off, to
  // set both ways side by side in one run.
  static inline bool keepsWorldMatrices = true;
  // While a frame is collected for drawing nothing writes a transform, so a matrix checked once
  // in that pass answers at once for the rest of it: a parent shared by hundreds of sprites is
  // compared once, not once for each of them, and a sprite's depth and its drawing check it
  // once between them. The renderer holds one of these around its pass.
  class DrawPass {
   public:
    DrawPass() {
      if (++lastPass_ == 0) ++lastPass_;
      pass_ = lastPass_;
    }
    ~DrawPass() { pass_ = 0; }
    DrawPass(const DrawPass&) = delete;
    DrawPass& operator=(const DrawPass&) = delete;
  };
  Float3 position() const;
  void SetPosition(Float3 world);
  Float3 lossyScale() const;
  Float3 TransformPoint(Float3 local) const;
  Float3 InverseTransformPoint(Float3 world) const;
  glm::quat localRotation() const;

  Transform* Find(std::string_view name) const;  // direct children by name, "a/b" paths too

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* owner_ = nullptr;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;

  // What the kept matrices were made from. A stamp is drawn from one counter for every
  // transform each time its world matrix is made again, so a child that remembers its parent's
  // stamp sees any change above it, a new parent included, without being told.
  mutable Float3 madeFromPosition_{0.0f};
  mutable Float3 madeFromAngles_{0.0f};
  mutable Float3 madeFromScale_{1.0f};
  mutable uint64_t madeFromParentStamp_ = 0;
  mutable uint64_t stamp_ = 0;  // 0: never made
  mutable uint32_t checkedInPass_ = 0;
  static inline uint32_t pass_ = 0;  // the drawing pass running now, 0 outside one
  static inline uint32_t lastPass_ = 0;
  mutable glm::mat3 rotation_{1.0f};
  mutable glm::mat4 world_{1.0f};
};

// What the interface looks for on every object it lays out and draws, marked on a component
// when it is added so that a frame finds them without asking each component what it is.
namespace ComponentRole {
inline constexpr uint8_t kNone = 0;
inline constexpr uint8_t kRect = 1;     // UI::RectTransform
inline constexpr uint8_t kGraphic = 2;  // UI::Graphic and everything drawn from it
inline constexpr uint8_t kMask = 4;     // UI::RectMask2D
inline constexpr uint8_t kCanvas = 8;   // UI::Canvas
}  // namespace ComponentRole

class Component {
 public:
  // Where the class runs in the per-frame Update and LateUpdate passes (engine/UpdateOrder.h).
  static constexpr UpdateOrder kUpdateOrder = UpdateOrder::Default;
  // Which of the roles above the class plays (its own class says, or the nearest base).
  static constexpr uint8_t kRoles = ComponentRole::kNone;

  virtual ~Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled and on an object that is active in the hierarchy (kept on the object as it turns
  // on and off, so this is three loads).
  bool isActiveAndEnabled() const;

  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  template <typename T>
  T* GetComponent() const;
  template <typename T>
  T* GetComponentInChildren() const;

  int updateOrder() const { return updateOrder_; }
  uint64_t creationIndex() const { return creationIndex_; }
  bool started() const { return started_; }
  uint8_t roles() const { return roles_; }
  // Whether the class (or a base between it and Component) has its own Update or LateUpdate:
  // the frame loop visits only those.
  bool hasUpdate() const { return hasUpdate_; }
  bool hasLateUpdate() const { return hasLateUpdate_; }

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnabled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyed_ = false;
  bool hasUpdate_ = false;
  bool hasLateUpdate_ = false;
  uint8_t roles_ = ComponentRole::kNone;
  int updateOrder_ = 0;
  uint64_t creationIndex_ = 0;
};

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  Transform transform;

  Scene& scene() const { return *scene_; }
  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active; kept up to date as objects turn on and off and move.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool on);
  bool destroyed() const { return destroyPending_; }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    static_assert(std::is_same_v<std::remove_cv_t<decltype(T::kUpdateOrder)>, UpdateOrder>,
                  "name the update place from engine/UpdateOrder.h");
    ref.updateOrder_ = static_cast<int>(T::kUpdateOrder);
    // A class that declares no Update of its own names Component's, whose type says so.
    ref.hasUpdate_ = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    ref.hasLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
    ref.roles_ = T::kRoles;
    Attach(std::move(c));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // This object and its descendants, depth first, parents first; active objects only unless
  // includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* ch : transform.children())
      if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* ch : transform.children())
      ch->gameObject().CollectInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The roles of all its components together, and its first component in the rectangle role.
  uint8_t roles() const { return roles_; }
  Component* rectComponent() const { return rect_; }

  // The path from the root, "Canvas/Panel/SaveButton", for replays and dumps.
  std::string Path() const;

 private:
  friend class Scene;
  friend class Transform;
  void Attach(std::unique_ptr<Component> c);
  // Runs Awake/OnEnable or OnDisable down the hierarchy after an activity change.
  void PropagateActive(bool nowActive);
  // Works activeInHierarchy out again for this object and everything under it.
  void RefreshActiveInHierarchy();

  Scene* scene_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  uint8_t roles_ = ComponentRole::kNone;
  Component* rect_ = nullptr;
  bool destroyPending_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren() const {
  return gameObject_->GetComponentInChildren<T>();
}
