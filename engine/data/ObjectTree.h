#pragma once
// Object trees from data, the shape of templates and scenes:
//
//   {"name": "Coin", "tag": "Item", "layer": 11, "active": true, "position": [0, 0], "z": 0,
//    "rotation": 0, "scale": [1, 1],
//    "components": [{"type": "Sprite", "enabled": true, "sprite": "coin", ...fields}],
//    "children": [ ...same shape..., {"template": "Spark", "name": "...", "position": [..]} ]}
//
// A node with a "template" member nests an instance of that template; its own members
// override the instance root's and may add components and children. Trees are built in three
// passes so that fields can refer to any object of the tree: every object first, then every
// component, then every field.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Value.h"

namespace eng {

class MemberReader;

class ObjectTreeBuilder {
 public:
  using Resolver = std::function<GameObject*(std::string_view)>;

  /// file names the data in log lines.
  ObjectTreeBuilder(Engine& engine, const ComponentRegistry& registry, std::string file)
      : engine_(engine), registry_(registry), file_(std::move(file)) {}

  /// Pass 1 for one tree: creates its objects under the parent (nullptr: a root). path is
  /// the node's place in the file; defaultName names the root when the node gives none.
  /// The node must stay alive until finish(). Answers nullptr when the node is unusable.
  GameObject* addTree(const Value& node, GameObject* parent, const std::string& path,
                      std::string_view defaultName = {});
  /// Passes 2 and 3: the components of every object added, then their fields, whose object
  /// references are found by resolve. Run it inside a template or scene build, where the
  /// engine holds awake back until the whole tree is done.
  void finish(const Resolver& resolve);

 private:
  struct PendingComponent {
    GameObject* object;
    const Value* data;
    std::string path;
    Component* component = nullptr;
  };

  GameObject* createObject(const MemberReader& node, GameObject* parent, std::string_view defaultName);
  GameObject* instantiateNested(const MemberReader& node, GameObject* parent);
  void applyHeader(GameObject& object, const MemberReader& node);
  void queueComponents(GameObject& object, const MemberReader& node);
  void addChildren(GameObject& object, const MemberReader& node);

  Engine& engine_;
  const ComponentRegistry& registry_;
  std::string file_;
  std::vector<PendingComponent> pending_;
};

/// Sets designer fields on an object from a set of named values, such as the custom
/// properties of a map object: "Type.field" sets the field of the object's first component
/// of that type, a plain "field" that of the first component that has such a field. Object
/// references are paths from the object, or what resolve finds for them when given. Fields
/// nobody has are logged (file, path, name). Called inside a template builder (or while an
/// Engine::AwakeHold lives), the fields are in place before awake.
void applyDesignerFields(GameObject& object, const Value& fields, const ComponentRegistry& registry,
                         const std::string& file, const std::string& path,
                         const ObjectTreeBuilder::Resolver& resolve = nullptr);

/// The builder of a template whose tree was read from a file. The registry must outlive it.
TemplateBuilder makeTemplateBuilder(const ComponentRegistry& registry, std::string name, Value tree,
                                    std::string file);
/// What reads ahead the files of a template's own components (nested templates are left to
/// their builds); null when none of its components reads any. The registry must outlive it.
TemplateReadAhead makeTemplateReadAhead(const ComponentRegistry& registry, const Value& tree);
/// The builder of a scene {"objects": [trees]}; references start with a root's name
/// ("Canvas/ProgressSlider"). The registry must outlive it.
SceneBuilder makeSceneBuilder(const ComponentRegistry& registry, Value scene, std::string file);

}  // namespace eng
