#pragma once
// A scene object: name, tag, layer, active flag, transform, parent and ordered children,
// and the components that give it behaviour.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Engine;
class Scene;

/// Position (plus depth z), rotation in degrees about z and a scale whose sign mirrors,
/// relative to the parent. World values are derived through the parents.
struct Transform {
  Vec2 localPosition;
  float z = 0;
  float localRotation = 0;
  Vec2 localScale{1, 1};
};

class GameObject {
 public:
  GameObject(Engine& engine, Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag);
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);
  /// Sets the layer of this object and all its descendants.
  void setLayerRecursively(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool active);
  bool destroyed() const { return destroying_; }

  // Transform.
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Vec2 position() const;
  /// Places the object; bodies on it and its descendants move with it at once and wake.
  /// (setLocalPosition and transform() edits reach the bodies at the next physics step.)
  void setPosition(Vec2 world);
  /// For the physics module writing a body's pose back: the bodies are there already.
  void setPositionFromPhysics(Vec2 world);
  Vec2 localPosition() const { return transform_.localPosition; }
  void setLocalPosition(Vec2 p) { transform_.localPosition = p; }
  float rotation() const;
  void setRotation(float worldDegrees);
  Vec2 localScale() const { return transform_.localScale; }
  void setLocalScale(Vec2 s) { transform_.localScale = s; }
  Vec2 lossyScale() const;
  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;
  /// The object's x axis in world space (mirrored by a negative scale).
  Vec2 right() const;
  Vec2 up() const;

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  /// Reparents; keeps the world position unless told otherwise. nullptr makes it a root.
  void setParent(GameObject* parent, bool keepWorldPosition = true);
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(std::size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  std::size_t childCount() const { return children_.size(); }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  /// A direct child by name, or a path of names separated by '/'.
  GameObject* findChild(std::string_view path) const;
  bool isDescendantOf(const GameObject* ancestor) const;

  // Components.
  template <class T>
  T* addComponent() {
    auto owned = makeComponent<T>();
    T* raw = owned.get();
    attach(std::move(owned));
    return raw;
  }
  void addComponent(std::unique_ptr<Component> component) { attach(std::move(component)); }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroying_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Searches this object, then its descendants depth first.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (GameObject* c : children_)
      if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Named messages: call the hook on every component of this object (and, for broadcasts,
  // of its active descendants). No receiver is required.
  template <class... P, class... A>
  void sendMessage(void (Component::*hook)(P...), A&&... args) {
    deliver(hook, false, std::forward<A>(args)...);
  }
  template <class... P, class... A>
  void broadcastMessage(void (Component::*hook)(P...), A&&... args) {
    deliver(hook, true, std::forward<A>(args)...);
  }

  Engine& engine() const { return *engine_; }
  Scene& scene() const { return *scene_; }
  SlotId slotId() const { return id_; }
  ObjectRef ref() { return ObjectRef(this); }

 private:
  friend class Engine;
  friend class Scene;
  void attach(std::unique_ptr<Component> component);
  void detachFromParent();
  void tellMoved();
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : getComponents<T>()) out.push_back(t);
    for (GameObject* c : children_) c->collectInChildren<T>(out, includeInactive);
  }
  template <class... P, class... A>
  void deliver(void (Component::*hook)(P...), bool descendants, A&&... args) {
    if (activeInHierarchy()) deliverActive(hook, descendants, args...);
  }
  // The object is active in the hierarchy, so a child is when it is active itself.
  template <class... P, class... A>
  void deliverActive(void (Component::*hook)(P...), bool descendants, A&... args) {
    // Receivers may add components or children: index loops over a changing list are safe.
    for (std::size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (!c->destroying_ && c->awoken_) (c->*hook)(args...);
    }
    if (!descendants) return;
    for (std::size_t i = 0; i < children_.size(); ++i)
      if (children_[i]->activeSelf_) children_[i]->deliverActive(hook, true, args...);
  }

  Engine* engine_;
  Scene* scene_;
  SlotId id_;
  std::size_t sceneIndex_ = 0;  // place in the owning scene's list
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroying_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace eng
