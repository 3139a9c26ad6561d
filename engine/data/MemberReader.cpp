/*
 * Turns the members of one data object into C++ values, handing back the caller's fallback when a
 * member is absent and logging an error as well when it has the wrong type or range. Most readers
 * look up through typed(), which settles absence and type, and add their own range checks. Log
 * text passes through line(), which puts the file and path first. Reading changes no state, so
 * calls may come in any order, but the object is held by reference and must outlive its reader.
 */
#include "engine/data/MemberReader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/data/ComponentRegistry.h"

namespace eng {

std::string memberPath(std::string_view base, std::string_view key) {
  if (base.empty()) return std::string(key);
  if (key.empty()) return std::string(base);
  std::string path;
  path.reserve(base.size() + 1 + key.size());
  return path.append(base).append(".").append(key);
}

// Built for every node of every instantiated template: plain appends, no stream.
std::string itemPath(std::string_view base, std::size_t index) {
  return std::string(base).append("[").append(std::to_string(index)).append("]");
}

// An empty key names the object itself; at the top of a file that leaves no path, and the shorter
// form avoids an empty "file: : message".
std::string MemberReader::line(std::string_view key, std::string_view message) const {
  std::string where = at(key);
  return where.empty() ? log::concat(file_, ": ", message) : log::concat(file_, ": ", where, ": ", message);
}

void MemberReader::error(std::string_view key, std::string_view message) const {
  log::error(line(key, message));
}

void MemberReader::warn(std::string_view key, std::string_view message) const {
  log::warn(line(key, message));
}

void MemberReader::warnUnknown(std::initializer_list<std::string_view> known) const {
  if (!object_.isObject()) return;
  for (const auto& [key, value] : object_.members()) {
    if (std::find(known.begin(), known.end(), key) == known.end()) warn(key, "unknown member; ignored");
  }
}

// Null stands for both absent and ill-typed, so callers need one test; only the second case is
// logged.
const Value* MemberReader::typed(std::string_view key, bool (Value::*accepts)() const,
                                 const char* expected) const {
  const Value* v = object_.find(key);
  if (v == nullptr) return nullptr;
  if ((v->*accepts)()) return v;
  error(key, log::concat("expected ", expected, ", found ", v->typeName(), "; default kept"));
  return nullptr;
}

std::string MemberReader::string(std::string_view key, std::string fallback) const {
  const Value* v = typed(key, &Value::isString, "a string");
  return v ? v->asString() : fallback;
}

std::int64_t MemberReader::integer(std::string_view key, std::int64_t fallback) const {
  const Value* v = typed(key, &Value::isNumber, "an integer");
  if (v == nullptr) return fallback;
  // A whole real such as 3.0 passes, while 3.5 is refused rather than cut to 3.
  if (!v->isInt() && v->asFloat() != std::trunc(v->asFloat())) {
    error(key, log::concat("expected an integer, found ", v->asFloat(), "; default kept"));
    return fallback;
  }
  // The limit is int although the result has 64 bits, so callers can narrow it without loss; with
  // a 32-bit int, 3000000000 gives the fallback.
  if (!numberAs<int>(*v)) {
    error(key, log::concat("the integer ", v->isInt() ? log::concat(v->asInt()) : log::concat(v->asFloat()),
                           " is out of range; default kept"));
    return fallback;
  }
  return v->asInt();
}

double MemberReader::number(std::string_view key, double fallback, double limit) const {
  const Value* v = typed(key, &Value::isNumber, "a number");
  if (v == nullptr) return fallback;
  if (!inRange(v->asFloat(), -limit, limit)) {
    error(key, log::concat("the number ", v->asFloat(), " is out of range (at most ", limit, " either way); default kept"));
    return fallback;
  }
  return v->asFloat();
}

bool MemberReader::boolean(std::string_view key, bool fallback) const {
  const Value* v = typed(key, &Value::isBool, "true or false");
  return v ? v->asBool() : fallback;
}

Vec2 MemberReader::vec2(std::string_view key, Vec2 fallback) const {
  // typed() accepts a single type, but a vector may be an array or an object, so the codec
  // decides. It reads into a separate variable, which keeps a failed read from touching the
  // fallback.
  const Value* v = object_.find(key);
  if (v == nullptr) return fallback;
  BindContext none;
  Vec2 out;
  if (FieldCodec<Vec2>::read(*v, out, none)) return out;
  error(key, log::concat("expected [x, y], found ", v->typeName(), "; default kept"));
  return fallback;
}

const Value* MemberReader::array(std::string_view key) const {
  return typed(key, &Value::isArray, "an array");
}

const Value* MemberReader::object(std::string_view key) const {
  return typed(key, &Value::isObject, "an object");
}

}  // namespace eng
