#pragma once
// A loaded scene: the objects it owns. The engine keeps the current scene and a second,
// persistent one for objects that survive scene changes.
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  /// Every object of the scene, roots and children, in no particular order.
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
  std::vector<GameObject*> roots() const;

 private:
  friend class Engine;
  void adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> release(GameObject* object);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace eng
