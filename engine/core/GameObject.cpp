/*
 * Keeps the tree of scene objects: the links between parents and children, the local transforms
 * and the components each object owns. Only local values are stored; world position, rotation,
 * scale and activity are worked out on demand by walking up the parents, so no cached world value
 * can go stale. Changes of tag, activity or components are stored first and reported to the engine
 * afterwards, so it sees the new state.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace eng {

ObjectRef::ObjectRef(GameObject* object) : id_(object ? object->slotId() : SlotId{}) {}

GameObject::GameObject(Engine& engine, Scene& scene, std::string name)
    : engine_(&engine), scene_(&scene), name_(std::move(name)) {
  id_ = detail::objectSlots().add(this);
}

GameObject::~GameObject() { detail::objectSlots().remove(id_); }

void GameObject::setTag(std::string tag) {
  if (tag == tag_) return;
  // tagChanged gets the old tag as an argument and can read the new one from the object, so tag_
  // must be set before the call.
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  engine_->tagChanged(*this, old);
}

void GameObject::setLayer(int layer) {
  // Out-of-range layers go to the nearest end: 20 becomes 15, -1 becomes 0.
  layer_ = std::clamp(layer, 0, 15);
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (components_[i]->awoken_) components_[i]->onLayerChanged();
}

void GameObject::setLayerRecursively(int layer) {
  setLayer(layer);
  for (GameObject* c : children_) c->setLayerRecursively(layer);
}

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  engine_->refreshLive(*this);
}

Vec2 GameObject::lossyScale() const {
  Vec2 s = transform_.localScale;
  // Scales multiply axis by axis, whatever the rotations between: 2 under a parent's -3 gives -6.
  for (const GameObject* p = parent_; p; p = p->parent_) s = Vec2::scale(s, p->transform_.localScale);
  return s;
}

float GameObject::rotation() const {
  float r = transform_.localRotation;
  for (const GameObject* p = parent_; p; p = p->parent_) r += p->transform_.localRotation;
  return r;
}

void GameObject::setRotation(float worldDegrees) {
  transform_.localRotation = worldDegrees - (parent_ ? parent_->rotation() : 0.0f);
}

Vec2 GameObject::transformPoint(Vec2 local) const {
  // Scale, rotation and offset apply in this order, then the parent's do. Unrotated, with scale 2
  // and position (5, 0), a root maps (1, 0) to (7, 0).
  Vec2 p = Vec2::scale(local, transform_.localScale).rotated(transform_.localRotation) +
           transform_.localPosition;
  return parent_ ? parent_->transformPoint(p) : p;
}

Vec2 GameObject::inverseTransformPoint(Vec2 world) const {
  // Undoes transformPoint in reverse, starting from the root's transform.
  Vec2 p = parent_ ? parent_->inverseTransformPoint(world) : world;
  p = (p - transform_.localPosition).rotated(-transform_.localRotation);
  Vec2 s = transform_.localScale;
  // An axis scaled to zero cannot be undone, so it answers 0 instead of dividing.
  return {s.x != 0 ? p.x / s.x : 0, s.y != 0 ? p.y / s.y : 0};
}

Vec2 GameObject::position() const {
  return parent_ ? parent_->transformPoint(transform_.localPosition) : transform_.localPosition;
}

void GameObject::setPosition(Vec2 world) {
  setPositionFromPhysics(world);
  tellMoved();
}

void GameObject::setPositionFromPhysics(Vec2 world) {
  transform_.localPosition = parent_ ? parent_->inverseTransformPoint(world) : world;
}

void GameObject::tellMoved() {
  // Index loops: a receiver may add components or children.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->destroying_ && c->awoken_) c->onMoved();
  }
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->tellMoved();
}

Vec2 GameObject::right() const {
  // Only the sign of the scale counts, so the axis keeps unit length; zero counts as positive.
  Vec2 s = lossyScale();
  return Vec2{s.x < 0 ? -1.0f : 1.0f, 0}.rotated(rotation());
}

Vec2 GameObject::up() const {
  Vec2 s = lossyScale();
  return Vec2{0, s.y < 0 ? -1.0f : 1.0f}.rotated(rotation());
}

void GameObject::detachFromParent() {
  if (parent_ == nullptr) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void GameObject::setParent(GameObject* parent, bool keepWorldPosition) {
  // Hanging an object under itself or a descendant would close a loop, and the walks along parent_
  // would never end.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // Pose and activity are read while the old parent is still linked; after detaching they could
  // differ.
  Vec2 world = position();
  float worldRotation = rotation();
  bool wasActive = activeInHierarchy();
  detachFromParent();
  if (parent != nullptr && &parent->scene() != scene_) parent = nullptr;  // stays in its scene
  parent_ = parent;
  if (parent_ != nullptr) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    setPosition(world);
    setRotation(worldRotation);
  }
  if (wasActive != activeInHierarchy()) engine_->refreshLive(*this);
}

int GameObject::siblingIndex() const {
  if (parent_ == nullptr) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::setSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  auto& s = parent_->children_;
  std::erase(s, this);
  // The object is already out of the list, so size() means last: moving A in A, B, C to 5 clamps
  // to 2 and gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at != nullptr) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    // The first child with the name is taken and there is no going back: if a second "arm" holds
    // the "hand", "arm/hand" answers nullptr.
    for (GameObject* c : at->children_)
      if (c->name_ == part) { next = c; break; }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* p = parent_; p; p = p->parent_)
    if (p == ancestor) return true;
  return false;
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  // The owner and slot id are set before refreshLive, so anything it runs can reach the object and
  // make a Ref.
  c.object_ = this;
  c.id_ = detail::componentSlots().add(&c);
  components_.push_back(std::move(component));
  engine_->refreshLive(c);
}

}  // namespace eng
