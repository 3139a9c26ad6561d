/*
 * Objects sit in an unordered vector and each one stores its own slot, so release finds it without
 * a search. adopt and release must keep that stored index equal to the real position.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace eng {

// Defined here because destroying the unique_ptrs needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (o && o->parent() == nullptr) out.push_back(o.get());
  return out;
}

void Scene::adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::release(GameObject* object) {
  std::size_t i = object->sceneIndex_;
  if (i >= objects_.size() || objects_[i].get() != object) return nullptr;
  std::unique_ptr<GameObject> out = std::move(objects_[i]);
  // The last object fills the gap and takes over its index: releasing slot 1 of 4 moves slot 3
  // into slot 1. This changes the order, so a loop over the objects must not release while it
  // counts upwards.
  if (i + 1 != objects_.size()) {
    objects_[i] = std::move(objects_.back());
    objects_[i]->sceneIndex_ = i;
  }
  objects_.pop_back();
  return out;
}

}  // namespace eng
