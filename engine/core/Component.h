#pragma once
// The base of every behaviour attached to a scene object. Override the hooks you need;
// the engine only calls the per-frame hooks a component type actually overrides.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/sequence/Sequence.h"

namespace eng {

class Engine;
class GameObject;
class Collider;
struct Collision;

enum HookBits : std::uint8_t {
  kHookUpdate = 1 << 0,
  kHookFixedUpdate = 1 << 1,
  kHookLateUpdate = 1 << 2,
};

class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  // Lifecycle, in the order the engine calls them.
  virtual void awake() {}        // once, when created (or first activated)
  virtual void onEnable() {}     // each time it becomes enabled and active
  virtual void start() {}        // once, before its first update or physics step
  virtual void fixedUpdate() {}  // each physics step
  virtual void update() {}       // each frame
  virtual void lateUpdate() {}   // after every update and sequence of the frame
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onLayerChanged() {}  // its object's layer was set
  virtual void onMoved() {}  // its object, or an ancestor, was placed with setPosition

  // Contacts, raised by the physics module on every component of the object involved.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onCollisionEnter(const Collision& /*collision*/) {}
  virtual void onCollisionStay(const Collision& /*collision*/) {}
  virtual void onCollisionExit(const Collision& /*collision*/) {}

  // The game's named messages (see GameObject::sendMessage / broadcastMessage).
  virtual void KnockBack(Vec2 /*push*/) {}
  virtual void Damaged() {}
  virtual void Dying() {}
  virtual void Additional() {}

  GameObject& gameObject() const { return *object_; }
  Engine& engine() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, awake, on an active object, and not being destroyed.
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroying_; }
  SlotId slotId() const { return id_; }
  /// The type's registered name when it was made from data, otherwise empty.
  const std::string& typeName() const { return typeName_; }
  void setTypeName(std::string name) { typeName_ = std::move(name); }

  // Timed sequences owned by this component; they stop when it is destroyed or its
  // object is deactivated.
  void startSequence(Sequence sequence);
  void startSequence(std::string_view name);
  void stopAllSequences();
  /// Makes a sequence startable by name.
  void defineSequence(std::string name, std::function<Sequence()> make);
  /// Makes an operation callable by name, now or after a delay.
  void defineCall(std::string name, std::function<void()> call);
  void invoke(std::string_view name, double delaySeconds = 0);
  /// Whether an operation of that name was defined with defineCall.
  bool hasCall(std::string_view name) const {
    const Named* n = findNamed(name);
    return n != nullptr && n->call != nullptr;
  }

 private:
  friend class GameObject;
  friend class Engine;
  template <class T> friend std::unique_ptr<T> makeComponent();

  struct Named {
    std::string name;
    std::function<Sequence()> sequence;
    std::function<void()> call;
  };
  const Named* findNamed(std::string_view name) const;

  GameObject* object_ = nullptr;
  SlotId id_;
  std::string typeName_;
  std::vector<Named> named_;
  std::int32_t listIndex_[3] = {-1, -1, -1};  // places in the engine's per-frame lists
  std::uint8_t hooks_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable ran and onDisable has not
  bool destroying_ = false;
  bool pendingStart_ = false;
  bool hasSequences_ = false;  // spares the scheduler a search for components that never ran one
};

namespace detail {
template <class T>
constexpr std::uint8_t hookMask() {
  std::uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::update), decltype(&Component::update)>) m |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Component::fixedUpdate)>)
    m |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), decltype(&Component::lateUpdate)>)
    m |= kHookLateUpdate;
  return m;
}
}  // namespace detail

/// Builds a component of type T that knows which per-frame hooks it overrides.
template <class T>
std::unique_ptr<T> makeComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>();
  c->hooks_ = detail::hookMask<T>();
  return c;
}

template <class T>
Ref<T>::Ref(T* component) : id_(component ? component->slotId() : SlotId{}) {}

}  // namespace eng
