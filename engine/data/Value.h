#pragma once
// A parsed data value (the tree of a JSON file), kept free of the JSON library so that the
// many files that read designer fields compile fast.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

class Value {
 public:
  enum class Type { Null, Bool, Int, Float, String, Array, Object };
  using Array = std::vector<Value>;
  using Members = std::vector<std::pair<std::string, Value>>;  // in file order

  Value() = default;
  static Value boolean(bool b) { Value v; v.type_ = Type::Bool; v.int_ = b; return v; }
  static Value integer(std::int64_t i) { Value v; v.type_ = Type::Int; v.int_ = i; return v; }
  static Value real(double d) { Value v; v.type_ = Type::Float; v.float_ = d; return v; }
  static Value string(std::string s) {
    Value v; v.type_ = Type::String; v.node_ = std::make_shared<std::string>(std::move(s)); return v;
  }
  static Value array(Array items = {}) {
    Value v; v.type_ = Type::Array; v.node_ = std::make_shared<Array>(std::move(items)); return v;
  }
  static Value object(Members members = {}) {
    Value v; v.type_ = Type::Object; v.node_ = std::make_shared<Members>(std::move(members)); return v;
  }

  Type type() const { return type_; }
  bool isNull() const { return type_ == Type::Null; }
  bool isBool() const { return type_ == Type::Bool; }
  bool isInt() const { return type_ == Type::Int; }
  bool isNumber() const { return type_ == Type::Int || type_ == Type::Float; }
  bool isString() const { return type_ == Type::String; }
  bool isArray() const { return type_ == Type::Array; }
  bool isObject() const { return type_ == Type::Object; }
  const char* typeName() const;

  bool asBool() const { return type_ != Type::Float && int_ != 0; }
  /// A real is cut toward zero; one beyond the range of int64 answers 0.
  std::int64_t asInt() const;
  double asFloat() const {
    return type_ == Type::Float ? float_ : type_ == Type::Int ? static_cast<double>(int_) : 0.0;
  }
  const std::string& asString() const;

  std::size_t size() const {
    return isArray() ? items().size() : isObject() ? members().size() : 0;
  }
  const Array& items() const;
  const Members& members() const;
  const Value& operator[](std::size_t i) const;
  /// The member of an object by key, or nullptr.
  const Value* find(std::string_view key) const;
  /// The member's value as given, or the fallback when absent or of another type.
  std::string getString(std::string_view key, std::string fallback = {}) const;
  double getNumber(std::string_view key, double fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;

  void set(std::string key, Value value);
  void push(Value value);

 private:
  Type type_ = Type::Null;
  union {
    std::int64_t int_ = 0;  // Bool and Int
    double float_;
  };
  // The String's text, the Array's items or the Object's members. Shared: values are copied
  // cheaply and never mutated after loading. One pointer for all three keeps a value small
  // (32 bytes), which is most of the cost of reading a large array of numbers.
  std::shared_ptr<void> node_;
  Array& arrayNode() const { return *static_cast<Array*>(node_.get()); }
  Members& membersNode() const { return *static_cast<Members*>(node_.get()); }
};

}  // namespace eng
