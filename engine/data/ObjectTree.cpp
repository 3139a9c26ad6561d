/*
 * Builds game objects from data nodes, for templates and scenes alike, in two stages. addTree
 * creates the object of a node, applies its header, queues its components and recurses into its
 * children. finish then creates the queued components and afterwards binds their fields, so it
 * must run once the whole tree stands. The make functions wrap this in closures that own their
 * data but refer to the registry, which must outlive them.
 */
#include "engine/data/ObjectTree.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/data/AssetLibrary.h"
#include "engine/data/MemberReader.h"

namespace eng {
namespace {

// A key newly read by the builder must be added here too, or applyHeader warns that it is ignored.
constexpr std::string_view kObjectKeys[] = {"name",     "tag",   "layer",    "active",     "position", "z",
                                            "rotation", "scale", "template", "components", "children"};

bool isObjectKey(std::string_view key) {
  return std::find(std::begin(kObjectKeys), std::end(kObjectKeys), key) != std::end(kObjectKeys);
}

// Templates being built right now, innermost last: a template that contains itself, directly
// or through others, is cut off instead of recursing forever.
std::vector<std::string>& templatesUnderConstruction() {
  // One list serves all builders, so a nested build sees the outer ones. It has no lock: templates
  // must be built on one thread at a time.
  static std::vector<std::string> names;
  return names;
}

// Holds a name on the list for the length of a build. A guard that finds a cycle pushes nothing
// and so pops nothing, leaving the outer build's entry in place; a copy would pop twice.
class TemplateCycleGuard {
 public:
  explicit TemplateCycleGuard(const std::string& name) {
    auto& names = templatesUnderConstruction();
    cycle_ = std::find(names.begin(), names.end(), name) != names.end();
    if (!cycle_) names.push_back(name);
  }
  ~TemplateCycleGuard() {
    if (!cycle_) templatesUnderConstruction().pop_back();
  }
  TemplateCycleGuard(const TemplateCycleGuard&) = delete;
  TemplateCycleGuard& operator=(const TemplateCycleGuard&) = delete;
  bool cycle() const { return cycle_; }

 private:
  bool cycle_ = false;
};

// With A building B and B asking for A again, the result is "A > B > A".
std::string describeCycle(const std::string& name) {
  std::string chain;
  for (const std::string& n : templatesUnderConstruction()) chain += n + " > ";
  return chain + name;
}

// Paths start below the root, so the root's own name is not part of them.
GameObject* resolveInTemplate(GameObject* root, std::string_view path) {
  if (path.empty() || path == ".") return root;
  return root->findChild(path);
}

// The first segment picks a root and the rest is searched below it: "Player/Gun" looks for "Gun"
// under "Player". The first root of that name decides, even if the rest is not found there.
GameObject* resolveInScene(const std::vector<GameObject*>& roots, std::string_view path) {
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (GameObject* root : roots)
    if (root->name() == first)
      return slash == std::string_view::npos ? root : root->findChild(path.substr(slash + 1));
  return nullptr;
}

// The first live component that has the field wins; an empty type accepts a component of any
// registered type.
Component* fieldOwner(const GameObject& object, const ComponentRegistry& registry, std::string_view type,
                      std::string_view field) {
  for (const auto& c : object.components()) {
    if (c->destroyed() || (!type.empty() && c->typeName() != type)) continue;
    const ComponentType* known = registry.find(c->typeName());
    if (known != nullptr && known->binder(field) != nullptr) return c.get();
  }
  return nullptr;
}

}  // namespace

void applyDesignerFields(GameObject& object, const Value& fields, const ComponentRegistry& registry,
                         const std::string& file, const std::string& path,
                         const ObjectTreeBuilder::Resolver& resolve) {
  BindContext ctx{file, path,
                  resolve ? resolve
                          : ObjectTreeBuilder::Resolver([&object](std::string_view p) { return resolveInTemplate(&object, p); }),
                  object.engine().get<AssetLibrary>()};
  for (const auto& [key, value] : fields.members()) {
    // "Sprite.color" splits into type "Sprite" and field "color"; a plain "color" leaves the type
    // empty. The split is at the first dot.
    const auto dot = key.find('.');
    const std::string_view type =
        dot == std::string::npos ? std::string_view{} : std::string_view(key).substr(0, dot);
    const std::string field = dot == std::string::npos ? key : key.substr(dot + 1);
    Component* owner = fieldOwner(object, registry, type, field);
    if (owner == nullptr) {
      log::error(file, ": ", memberPath(path, key), ": no component of \"", object.name(),
                 "\" has this field; skipped");
      continue;
    }
    // Keys may belong to different components, so each is wrapped as a one-member object and bound
    // by itself.
    registry.bind(*owner, Value::object({{field, value}}), ctx);
  }
}

// A node that fails gives null before its children are reached, so its whole subtree is skipped.
GameObject* ObjectTreeBuilder::addTree(const Value& node, GameObject* parent, const std::string& path,
                                       std::string_view defaultName) {
  MemberReader reader(node, file_, path);
  if (!node.isObject()) {
    reader.error("", log::concat("expected an object, found ", node.typeName(), "; skipped"));
    return nullptr;
  }
  GameObject* object = createObject(reader, parent, defaultName);
  if (object == nullptr) return nullptr;
  applyHeader(*object, reader);
  queueComponents(*object, reader);
  addChildren(*object, reader);
  return object;
}

// The default name replaces the one a nested template gave its instance; a "name" in the node
// still wins, as applyHeader runs later.
GameObject* ObjectTreeBuilder::createObject(const MemberReader& node, GameObject* parent,
                                            std::string_view defaultName) {
  if (node.has("template")) {
    GameObject* instance = instantiateNested(node, parent);
    if (instance != nullptr && !defaultName.empty()) instance->setName(std::string(defaultName));
    return instance;
  }
  return engine_.createObject(std::string(defaultName.empty() ? "GameObject" : defaultName), parent);
}

GameObject* ObjectTreeBuilder::instantiateNested(const MemberReader& node, GameObject* parent) {
  const std::string name = node.string("template");
  if (!engine_.hasTemplate(name)) {
    node.error("template", log::concat("unknown template \"", name, "\"; skipped"));
    return nullptr;
  }
  GameObject* object = engine_.instantiate(name, {}, 0, parent);
  if (object == nullptr) return nullptr;
  // The instance sits at its node's own place, not where instantiate put it in the world.
  object->setLocalPosition({});
  // Scale is left as instantiate gave it, so a node without "scale" keeps it.
  object->transform().localRotation = 0;
  return object;
}

void ObjectTreeBuilder::applyHeader(GameObject& object, const MemberReader& node) {
  Transform& t = object.transform();
  // Each fallback is the object's current value, so a member that is absent or ill-typed keeps
  // what a template set.
  if (node.has("name")) object.setName(node.string("name", object.name()));
  if (node.has("tag")) object.setTag(node.string("tag", object.tag()));
  if (node.has("layer")) {
    std::int64_t layer = node.integer("layer", object.layer());
    // Layer 20 becomes 15 and -1 becomes 0, each with an error logged.
    if (layer < 0 || layer > 15) node.error("layer", log::concat(layer, " is not a layer (0-15); clamped"));
    object.setLayer(static_cast<int>(std::clamp<std::int64_t>(layer, 0, 15)));
  }
  t.localPosition = node.vec2("position", t.localPosition);
  t.z = static_cast<float>(node.number("z", t.z));
  t.localRotation = static_cast<float>(node.number("rotation", t.localRotation));
  t.localScale = node.vec2("scale", t.localScale);
  if (node.has("active")) object.setActive(node.boolean("active", object.activeSelf()));
  for (auto& [key, value] : node.object().members())
    if (!isObjectKey(key)) node.warn(key, "not an object member; ignored");
}

void ObjectTreeBuilder::queueComponents(GameObject& object, const MemberReader& node) {
  const Value* list = node.array("components");
  if (list == nullptr) return;
  const std::string base = node.at("components");
  for (std::size_t i = 0; i < list->size(); ++i) {
    const Value& data = (*list)[i];
    MemberReader entry(data, file_, itemPath(base, i));
    // finish reads "type" without checking it again and relies on this test.
    if (!data.isObject() || !data.find("type") || !data.find("type")->isString()) {
      entry.error("", "a component needs a \"type\" name; skipped");
      continue;
    }
    // Only the address of the data is kept, so the node tree must stay in place until finish has
    // run.
    pending_.push_back({&object, &data, entry.path()});
  }
}

void ObjectTreeBuilder::addChildren(GameObject& object, const MemberReader& node) {
  const Value* children = node.array("children");
  if (children == nullptr) return;
  const std::string base = node.at("children");
  // A child that fails is passed over and its siblings are still built; the index in its path
  // remains its place in the data.
  for (std::size_t i = 0; i < children->size(); ++i) addTree((*children)[i], &object, itemPath(base, i));
}

// Creating everything before binding anything lets a field of the first child refer to a component
// of the second. The queue is emptied at the end, so a second call would not create the components
// again.
void ObjectTreeBuilder::finish(const Resolver& resolve) {
  for (PendingComponent& p : pending_) {
    // No resolver is needed yet, as no fields are read in this loop.
    BindContext ctx{file_, p.path, nullptr, engine_.get<AssetLibrary>()};
    p.component = registry_.create(*p.object, p.data->getString("type"), ctx);
    MemberReader entry(*p.data, file_, p.path);
    if (p.component != nullptr && !entry.boolean("enabled", true)) p.component->setEnabled(false);
  }
  for (PendingComponent& p : pending_) {
    if (p.component == nullptr) continue;
    // A path that leads nowhere is named here; the binder then reports the field it was for.
    auto resolveOrReport = [&](std::string_view path) {
      GameObject* found = resolve(path);
      if (found == nullptr) log::error(file_, ": ", p.path, ": no object at \"", path, "\"");
      return found;
    };
    BindContext ctx{file_, p.path, resolveOrReport, engine_.get<AssetLibrary>()};
    registry_.bind(*p.component, *p.data, ctx);
  }
  pending_.clear();
}

TemplateBuilder makeTemplateBuilder(const ComponentRegistry& registry, std::string name, Value tree,
                                    std::string file) {
  return [&registry, name = std::move(name), tree = std::move(tree), file = std::move(file)](
             Engine& engine, GameObject* parent) -> GameObject* {
    // Lives until the lambda returns, so it covers templates instantiated during both addTree and
    // finish.
    TemplateCycleGuard guard(name);
    if (guard.cycle()) {
      log::error(file, ": template \"", name, "\" contains itself (", describeCycle(name), "); skipped");
      return nullptr;
    }
    ObjectTreeBuilder builder(engine, registry, file);
    GameObject* root = builder.addTree(tree, parent, "", name);
    if (root != nullptr)
      builder.finish([root](std::string_view path) { return resolveInTemplate(root, path); });
    return root;
  };
}

namespace {

// The components of the tree and its children whose types read files ahead, with their fields.
void collectReadAheads(const ComponentRegistry& registry, const Value& node,
                       std::vector<std::pair<const ComponentType*, Value>>& out) {
  // Badly shaped nodes are passed over silently here; the build itself reports them.
  if (!node.isObject()) return;
  if (const Value* list = node.find("components"); list && list->isArray())
    for (const Value& data : list->items()) {
      const Value* type = data.isObject() ? data.find("type") : nullptr;
      const ComponentType* known = type && type->isString() ? registry.find(type->asString()) : nullptr;
      // The fields are copied, so the list does not depend on the tree afterwards.
      if (known && known->readAhead()) out.emplace_back(known, data);
    }
  if (const Value* children = node.find("children"); children && children->isArray())
    for (const Value& child : children->items()) collectReadAheads(registry, child, out);
}

}  // namespace

// Gives an empty function when no type reads ahead. The result points at types inside the
// registry, so registering one of those names again would leave it with a dangling pointer.
TemplateReadAhead makeTemplateReadAhead(const ComponentRegistry& registry, const Value& tree) {
  std::vector<std::pair<const ComponentType*, Value>> reads;
  collectReadAheads(registry, tree, reads);
  if (reads.empty()) return nullptr;
  return [reads = std::move(reads)](Engine& engine) {
    for (const auto& [type, fields] : reads) type->readAhead()(engine, fields);
  };
}

// All roots share one builder and a single finish, so a field in one root can refer to an object
// in another. A scene without an "objects" array builds nothing.
SceneBuilder makeSceneBuilder(const ComponentRegistry& registry, Value scene, std::string file) {
  return [&registry, scene = std::move(scene), file = std::move(file)](Engine& engine) {
    MemberReader reader(scene, file, "");
    const Value* objects = reader.array("objects");
    if (objects == nullptr) return;
    ObjectTreeBuilder builder(engine, registry, file);
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < objects->size(); ++i)
      if (GameObject* root = builder.addTree((*objects)[i], nullptr, itemPath("objects", i)))
        roots.push_back(root);
    builder.finish([&roots](std::string_view path) { return resolveInScene(roots, path); });
  };
}

}  // namespace eng
