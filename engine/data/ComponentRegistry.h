#pragma once
// The component registry: a type name from data maps to a factory and to binders that set
// designer fields by name. Modules register their types from a registration function
// (explicit calls, no static initialisers), e.g.
//
//   registry.add<Sprite>("Sprite")
//       .field("color", &Sprite::color)
//       .field("sortingLayer", &Sprite::sortingLayer);
//
// A field's C++ type is read from a Value by FieldCodec<T>; specialise it for new types.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "engine/data/Value.h"

namespace eng {

class AssetLibrary;
class Engine;

/// What a binder knows while it reads one component's fields: where the data came from (for
/// log lines), how to find other objects of the tree being built (for reference fields) and the
/// assets that fields may name.
struct BindContext {
  std::string file;
  std::string path;  // location of the component inside the file, e.g. "children[2].components[0]"
  /// Finds an object of the tree being built by a '/'-separated path of names; nullptr if none.
  std::function<GameObject*(std::string_view)> resolve;
  /// The assets of the engine the object belongs to, for fields that name an asset.
  const AssetLibrary* assets = nullptr;
};

/// Reads a value into a field. read() answers false when the value has the wrong type; the
/// field then keeps its default.
template <class T, class Enable = void>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static bool read(const Value& v, bool& out, BindContext&) {
    if (!v.isBool()) return false;
    out = v.asBool();
    return true;
  }
};

/// A number of the data as T when it fits T (a real for an integer is cut toward zero).
template <class T>
std::optional<T> numberAs(const Value& v) {
  if (v.isInt()) return checkedNumber<T>(v.asInt());
  if (v.isNumber()) return checkedNumber<T>(v.asFloat());
  return std::nullopt;
}

/// Numbers: a value out of the field's range (a negative count, an overflow) does not fit.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static bool read(const Value& v, T& out, BindContext&) {
    std::optional<T> n = numberAs<T>(v);
    if (n) out = *n;
    return n.has_value();
  }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static bool read(const Value& v, T& out, BindContext&) {
    std::optional<std::underlying_type_t<T>> n = numberAs<std::underlying_type_t<T>>(v);
    if (n) out = static_cast<T>(*n);
    return n.has_value();
  }
};

template <>
struct FieldCodec<std::string> {
  static bool read(const Value& v, std::string& out, BindContext&) {
    if (!v.isString()) return false;
    out = v.asString();
    return true;
  }
};

/// [x, y] or {"x": .., "y": ..}
template <>
struct FieldCodec<Vec2> {
  static bool read(const Value& v, Vec2& out, BindContext&);
};

/// [r, g, b(, a)] in 0..1, {"r":..,"g":..,"b":..,"a":..}, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> {
  static bool read(const Value& v, Color& out, BindContext&);
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool read(const Value& v, std::vector<T>& out, BindContext& ctx) {
    if (!v.isArray()) return false;
    std::vector<T> items(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
      if (!FieldCodec<T>::read(v[i], items[i], ctx)) return false;
    out = std::move(items);
    return true;
  }
};

/// A path of names to an object of the tree being built; null clears the reference.
template <>
struct FieldCodec<ObjectRef> {
  static bool read(const Value& v, ObjectRef& out, BindContext& ctx);
};

/// The first component of type T on the object named by the path.
template <class T>
struct FieldCodec<Ref<T>> {
  static bool read(const Value& v, Ref<T>& out, BindContext& ctx) {
    ObjectRef o;
    if (!FieldCodec<ObjectRef>::read(v, o, ctx)) return false;
    out = o ? Ref<T>(o->getComponent<T>()) : Ref<T>();
    return !o || out;
  }
};

class ComponentType {
 public:
  using Binder = std::function<bool(Component&, const Value&, BindContext&)>;
  /// Starts reading the files a component with these fields will read (see TemplateReadAhead).
  using ReadAhead = std::function<void(Engine&, const Value& fields)>;
  ComponentType(std::string name, std::function<std::unique_ptr<Component>()> factory)
      : name_(std::move(name)), factory_(std::move(factory)) {}

  const std::string& name() const { return name_; }
  std::unique_ptr<Component> create() const;
  const Binder* binder(std::string_view field) const;
  void addField(std::string name, Binder binder) { fields_.emplace_back(std::move(name), std::move(binder)); }
  std::vector<std::string> fieldNames() const;
  void setReadAhead(ReadAhead readAhead) { readAhead_ = std::move(readAhead); }
  const ReadAhead& readAhead() const { return readAhead_; }

 private:
  std::string name_;
  std::function<std::unique_ptr<Component>()> factory_;
  std::vector<std::pair<std::string, Binder>> fields_;
  ReadAhead readAhead_;
};

/// Chained registration of one type's fields.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}
  /// A member field read by its codec.
  template <class F>
  TypeBuilder& field(std::string name, F T::*member) {
    type_.addField(std::move(name), [member](Component& c, const Value& v, BindContext& ctx) {
      return FieldCodec<F>::read(v, static_cast<T&>(c).*member, ctx);
    });
    return *this;
  }
  /// What reads this type's files ahead of a build.
  TypeBuilder& readAhead(ComponentType::ReadAhead read) {
    type_.setReadAhead(std::move(read));
    return *this;
  }
  /// A field applied by a setter, for values that need work when set.
  template <class F>
  TypeBuilder& setter(std::string name, std::function<void(T&, const F&)> set) {
    type_.addField(std::move(name), [set](Component& c, const Value& v, BindContext& ctx) {
      F value{};
      if (!FieldCodec<F>::read(v, value, ctx)) return false;
      set(static_cast<T&>(c), value);
      return true;
    });
    return *this;
  }

 private:
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  template <class T>
  TypeBuilder<T> add(std::string name) {
    auto type = std::make_unique<ComponentType>(name, [] { return std::unique_ptr<Component>(makeComponent<T>()); });
    ComponentType& ref = *type;
    types_[std::move(name)] = std::move(type);
    return TypeBuilder<T>(ref);
  }
  const ComponentType* find(std::string_view name) const;

  /// Adds a component of the named type to the object; logs and answers nullptr when unknown.
  Component* create(GameObject& object, std::string_view typeName, const BindContext& ctx) const;
  /// Sets the fields given in data (an object; its "type" and "enabled" keys are the
  /// loader's and are passed over). Unknown fields and fields of the wrong type are logged
  /// (file, path, field) and skipped; the rest are still applied.
  void bind(Component& component, const Value& fields, BindContext& ctx) const;

 private:
  std::unordered_map<std::string, std::unique_ptr<ComponentType>> types_;
};

}  // namespace eng
