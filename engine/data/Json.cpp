#include "engine/data/Json.h"

#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

namespace eng {
namespace {

using Json = nlohmann::json;

// Builds Values straight from the parser's events, which keeps member order and spares
// an intermediate JSON tree.
class ValueBuilder : public nlohmann::json_sax<Json> {
 public:
  ValueBuilder(std::string_view text, std::string_view sourceName) : text_(text), source_(sourceName) {}

  bool null() override { return put(Value()); }
  bool boolean(bool b) override { return put(Value::boolean(b)); }
  bool number_integer(number_integer_t i) override { return put(Value::integer(i)); }
  bool number_unsigned(number_unsigned_t u) override {
    constexpr auto kMax = static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max());
    return put(u <= kMax ? Value::integer(static_cast<std::int64_t>(u))
                         : Value::real(static_cast<double>(u)));
  }
  // The game reads every number as a float or an integer: one beyond a float's range (1e999
  // reads as infinity) is dropped here, so no reader ever sees it.
  bool number_float(number_float_t d, const string_t& text) override {
    if (fitsFloat(d)) return put(Value::real(d));
    log::warn(source_, ": the number ", log::quote(text), " is too large for the game; read as null");
    return put(Value());
  }
  bool string(string_t& s) override { return put(Value::string(std::move(s))); }
  bool binary(binary_t&) override { return put(Value()); }
  bool start_object(std::size_t) override {
    open_.push_back({true, {}, members_.size()});
    return true;
  }
  bool key(string_t& k) override {
    open_.back().key = std::move(k);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override {
    open_.push_back({false, {}, items_.size()});
    return true;
  }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    errorAt_ = position;
    errorText_ = reason(ex.what());
    return false;
  }

  Value& result() { return result_; }
  std::string errorLocation() const { return lineAndColumn(errorAt_); }
  const std::string& errorText() const { return errorText_; }

 private:
  // An array or object being read: its items (members) so far are the end of items_ (members_)
  // from `first` on.
  struct Open {
    bool isObject;
    std::string key;
    std::size_t first;
  };

  bool put(Value v) {
    if (open_.empty()) {
      result_ = std::move(v);
    } else if (open_.back().isObject) {
      members_.emplace_back(std::move(open_.back().key), std::move(v));
    } else {
      items_.push_back(std::move(v));
    }
    return true;
  }

  // Moves the tail of a stack into a container of its exact size.
  template <class Stack>
  static Stack takeFrom(Stack& stack, std::size_t first) {
    const auto from = stack.begin() + static_cast<std::ptrdiff_t>(first);
    Stack taken(std::make_move_iterator(from), std::make_move_iterator(stack.end()));
    stack.erase(from, stack.end());
    return taken;
  }

  bool close() {
    const Open done = std::move(open_.back());
    open_.pop_back();
    return put(done.isObject ? Value::object(takeFrom(members_, done.first)) : Value::array(takeFrom(items_, done.first)));
  }

  // The parser's message reads "[json.exception...] parse error at ...: <reason>".
  static std::string reason(std::string_view what) {
    auto at = what.find("parse error");
    auto colon = what.find(": ", at == std::string_view::npos ? 0 : at);
    return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
  }

  // The parser reports how many bytes it had read; the last of them is where it stopped.
  std::string lineAndColumn(std::size_t bytesRead) const {
    std::size_t at = std::min(bytesRead > 0 ? bytesRead - 1 : 0, text_.size());
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < at; ++i)
      if (text_[i] == '\n') {
        ++line;
        lineStart = i + 1;
      }
    return std::to_string(line) + ":" + std::to_string(at - lineStart + 1);
  }

  std::string_view text_;
  std::string_view source_;
  std::vector<Open> open_;
  // What the open arrays and objects hold so far, innermost last: one stack each, whose room
  // serves every array of the file, so a long array grows once rather than each.
  Value::Array items_;
  Value::Members members_;
  Value result_;
  std::size_t errorAt_ = 0;
  std::string errorText_;
};

}  // namespace

std::optional<Value> parseJson(std::string_view text, std::string_view sourceName) {
  ValueBuilder builder(text, sourceName);
  const bool ok = Json::sax_parse(text, &builder, Json::input_format_t::json, true, true);
  if (!ok) {
    log::error(sourceName, ":", builder.errorLocation(), ": malformed JSON: ",
               log::escapeControls(builder.errorText().substr(0, log::kQuoteLimit)));
    return std::nullopt;
  }
  return std::move(builder.result());
}

std::optional<Value> loadJsonFile(const std::filesystem::path& path) {
  std::error_code ec;
  std::ifstream in(path, std::ios::binary);
  if (!std::filesystem::is_regular_file(path, ec) || !in) {
    log::error("cannot read ", path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseJson(text.str(), path.string());
}

namespace {

nlohmann::ordered_json toTree(const Value& value) {
  switch (value.type()) {
    case Value::Type::Null: return nullptr;
    case Value::Type::Bool: return value.asBool();
    case Value::Type::Int: return value.asInt();
    case Value::Type::Float: return value.asFloat();  // the library writes NaN and infinities as null
    case Value::Type::String: return value.asString();
    case Value::Type::Array: {
      nlohmann::ordered_json out = nlohmann::ordered_json::array();
      for (const Value& item : value.items()) out.push_back(toTree(item));
      return out;
    }
    case Value::Type::Object: {
      nlohmann::ordered_json out = nlohmann::ordered_json::object();
      for (const auto& [key, member] : value.members()) out[key] = toTree(member);
      return out;
    }
  }
  return nullptr;
}

}  // namespace

std::string toJson(const Value& value, int indent) {
  return toTree(value).dump(indent, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace eng
