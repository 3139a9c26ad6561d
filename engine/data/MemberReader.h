#pragma once
// Typed reading of one data object's members, with log lines that name the file and the path
// inside it ("stages/a.tmj: layers[2].opacity: expected a number, found string; default
// kept"). Absent members quietly give the fallback.
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/data/Value.h"

namespace eng {

/// "base.key", or "key" at the top of a file.
std::string memberPath(std::string_view base, std::string_view key);
/// "base[i]".
std::string itemPath(std::string_view base, std::size_t index);

class MemberReader {
 public:
  static constexpr double kFloatLimit = std::numeric_limits<float>::max();

  MemberReader(const Value& object, std::string_view file, std::string path)
      : object_(object), file_(file), path_(std::move(path)) {}

  const Value& object() const { return object_; }
  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  bool has(std::string_view key) const { return object_.find(key) != nullptr; }

  std::string string(std::string_view key, std::string fallback = {}) const;
  /// A whole number that fits an int; another is logged and gives the fallback.
  std::int64_t integer(std::string_view key, std::int64_t fallback = 0) const;
  /// A finite number within ±limit (by default, a float's range).
  double number(std::string_view key, double fallback = 0, double limit = kFloatLimit) const;
  bool boolean(std::string_view key, bool fallback = false) const;
  /// [x, y] or {"x": .., "y": ..}.
  Vec2 vec2(std::string_view key, Vec2 fallback = {}) const;
  /// The member when it is an array (or an object); nullptr when absent or of another type.
  const Value* array(std::string_view key) const;
  const Value* object(std::string_view key) const;

  /// Logs an error about a member (or about the object itself when key is empty).
  void error(std::string_view key, std::string_view message) const;
  void warn(std::string_view key, std::string_view message) const;
  /// Warns of every member not among the known ones: a misspelled name would otherwise be
  /// read as absent without a word.
  void warnUnknown(std::initializer_list<std::string_view> known) const;
  std::string at(std::string_view key) const { return memberPath(path_, key); }

 private:
  std::string line(std::string_view key, std::string_view message) const;
  const Value* typed(std::string_view key, bool (Value::*accepts)() const, const char* expected) const;

  const Value& object_;
  std::string file_;
  std::string path_;
};

}  // namespace eng
