/*
 * Creates components by type name and fills their fields from parsed JSON. create makes the
 * component, stamps it with its type name and gives it to the object; bind later finds the type
 * again by that name and runs the matching binder for each member. A codec or binder answers false
 * for a value it cannot take, and bind logs that and goes on with the next field, so one bad value
 * does not stop the rest.
 */
#include "engine/data/ComponentRegistry.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace eng {

// Takes [x, y] or an object with x and y. Both must be numbers before out is written, so a refused
// value leaves it unchanged.
bool FieldCodec<Vec2>::read(const Value& v, Vec2& out, BindContext&) {
  if (v.isArray() && v.size() == 2 && v[0].isNumber() && v[1].isNumber()) {
    out = {static_cast<float>(v[0].asFloat()), static_cast<float>(v[1].asFloat())};
    return true;
  }
  const Value* x = v.find("x");
  const Value* y = v.find("y");
  if (x && y && x->isNumber() && y->isNumber()) {
    out = {static_cast<float>(x->asFloat()), static_cast<float>(y->asFloat())};
    return true;
  }
  return false;
}

namespace {
// Takes # with six hex digits, or eight when alpha is given; out is written only on success.
bool parseHexColor(const std::string& s, Color& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  char* end = nullptr;
  unsigned long n = std::strtoul(s.c_str() + 1, &end, 16);
  // strtoul stops at the first character that is no hex digit, so "#12zz56" ends early and is
  // refused here.
  if (end != s.c_str() + s.size()) return false;
  // Makes room for an opaque alpha, so both lengths unpack alike: #ff8000 becomes 0xff8000ff,
  // giving 255, 128, 0 and alpha 255.
  if (s.size() == 7) n = (n << 8) | 0xff;
  out = Color::rgb8(static_cast<int>((n >> 24) & 0xff), static_cast<int>((n >> 16) & 0xff),
                    static_cast<int>((n >> 8) & 0xff), static_cast<int>(n & 0xff));
  return true;
}
}  // namespace

bool FieldCodec<Color>::read(const Value& v, Color& out, BindContext&) {
  if (v.isString()) return parseHexColor(v.asString(), out);
  if (v.isArray() && (v.size() == 3 || v.size() == 4)) {
    // Three numbers leave alpha at 1. The channels are gathered here first, so a non-number
    // halfway through leaves out untouched.
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v.size(); ++i) {
      if (!v[i].isNumber()) return false;
      c[i] = static_cast<float>(v[i].asFloat());
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
  }
  if (v.isObject()) {
    out = {static_cast<float>(v.getNumber("r", 1)), static_cast<float>(v.getNumber("g", 1)),
           static_cast<float>(v.getNumber("b", 1)), static_cast<float>(v.getNumber("a", 1))};
    return true;
  }
  return false;
}

// Null is a valid value and clears the reference. A string needs a resolver in the context, and
// counts as a failure when it resolves to no object.
bool FieldCodec<ObjectRef>::read(const Value& v, ObjectRef& out, BindContext& ctx) {
  if (v.isNull()) {
    out = nullptr;
    return true;
  }
  if (!v.isString() || !ctx.resolve) return false;
  GameObject* o = ctx.resolve(v.asString());
  out = o;
  return o != nullptr;
}

std::unique_ptr<Component> ComponentType::create() const { return factory_(); }

const ComponentType::Binder* ComponentType::binder(std::string_view field) const {
  for (auto& [name, b] : fields_)
    if (name == field) return &b;
  return nullptr;
}

std::vector<std::string> ComponentType::fieldNames() const {
  std::vector<std::string> out;
  for (auto& f : fields_) out.push_back(f.first);
  return out;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = types_.find(std::string(name));
  return it == types_.end() ? nullptr : it->second.get();
}

Component* ComponentRegistry::create(GameObject& object, std::string_view typeName, const BindContext& ctx) const {
  const ComponentType* type = find(typeName);
  if (type == nullptr) {
    log::error(ctx.file, ": ", ctx.path, ": unknown component type ", log::quote(typeName), "; skipped");
    return nullptr;
  }
  std::unique_ptr<Component> c = type->create();
  // Taken before the move, after which c is empty and the object owns the component. The type name
  // set next is what bind looks the type up by.
  Component* raw = c.get();
  raw->setTypeName(type->name());
  object.addComponent(std::move(c));
  return raw;
}

// Goes through the members present in the JSON, so a field that is not mentioned keeps the value
// the component already has. A component of an unregistered type, or fields that are not an
// object, are passed over without a message.
void ComponentRegistry::bind(Component& component, const Value& fields, BindContext& ctx) const {
  const ComponentType* type = find(component.typeName());
  if (type == nullptr || !fields.isObject()) return;
  for (auto& [name, value] : fields.members()) {
    if (name == "type" || name == "enabled") continue;  // read by the loader itself
    const ComponentType::Binder* b = type->binder(name);
    if (b == nullptr) {
      // An unknown name is raw text from the file, hence the escaping; past this check the name
      // equals a registered field and is logged as it is.
      log::error(ctx.file, ": ", ctx.path, ".", log::escapeControls(name), ": ", type->name(), " has no field ",
                 log::quote(name), "; skipped");
      continue;
    }
    if ((*b)(component, value, ctx)) continue;
    // A refused number is shown with its value, integers printed as integers; for other values the
    // type is named instead.
    if (value.isNumber())
      log::error(ctx.file, ": ", ctx.path, ".", name, ": the number ", value.isInt() ? log::concat(value.asInt()) : log::concat(value.asFloat()),
                 " is out of this field's range; the default is kept");
    else
      log::error(ctx.file, ": ", ctx.path, ".", name, ": a ", value.typeName(),
                 " does not fit this field; the default is kept");
  }
}

}  // namespace eng
