/*
 * Implements the lookups and edits of a data tree. Readers answer an empty value or the caller's
 * fallback when the type does not match, so reads can be chained without testing each step. Text,
 * items and members sit in a node that copies of a value share, so set() and push() belong to the
 * building of a tree, before it is copied.
 */
#include "engine/data/Value.h"

#include "engine/core/Numbers.h"

namespace eng {
namespace {
// Targets for the readers that return references: they outlive the call, so a miss leaves no
// dangling reference.
const Value kNull;
const Value::Array kNoItems;
const Value::Members kNoMembers;
const std::string kNoText;
}  // namespace

const char* Value::typeName() const {
  switch (type_) {
    case Type::Null: return "null";
    case Type::Bool: return "bool";
    case Type::Int: return "integer";
    case Type::Float: return "number";
    case Type::String: return "string";
    case Type::Array: return "array";
    case Type::Object: return "object";
  }
  return "?";
}

// Null, strings, arrays and objects leave int_ at 0 and so read as 0; true reads as 1.
std::int64_t Value::asInt() const {
  return type_ == Type::Float ? checkedNumber<std::int64_t>(float_).value_or(0) : int_;
}

const std::string& Value::asString() const {
  return isString() ? *static_cast<const std::string*>(node_.get()) : kNoText;
}

const Value::Array& Value::items() const { return isArray() ? arrayNode() : kNoItems; }
const Value::Members& Value::members() const { return isObject() ? membersNode() : kNoMembers; }

const Value& Value::operator[](std::size_t i) const {
  return isArray() && i < arrayNode().size() ? arrayNode()[i] : kNull;
}

const Value* Value::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  // A linear scan in file order; with duplicate keys the first one wins.
  for (auto& [k, v] : membersNode())
    if (k == key) return &v;
  return nullptr;
}

std::string Value::getString(std::string_view key, std::string fallback) const {
  const Value* v = find(key);
  return v && v->isString() ? v->asString() : fallback;
}

double Value::getNumber(std::string_view key, double fallback) const {
  const Value* v = find(key);
  return v && v->isNumber() ? v->asFloat() : fallback;
}

bool Value::getBool(std::string_view key, bool fallback) const {
  const Value* v = find(key);
  return v && v->isBool() ? v->asBool() : fallback;
}

void Value::set(std::string key, Value value) {
  // A value of another type loses its content here and gets a fresh node.
  if (!isObject()) *this = object();
  for (auto& [k, v] : membersNode())
    if (k == key) { v = std::move(value); return; }
  membersNode().emplace_back(std::move(key), std::move(value));
}

void Value::push(Value value) {
  if (!isArray()) *this = array();
  arrayNode().push_back(std::move(value));
}

}  // namespace eng
