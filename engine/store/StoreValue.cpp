/*
 * Turns a stored value into text for people and a string list into bytes for the database.
 * displayText picks a form by the type the variant holds and escapes text so that it stays on one
 * line; packList and unpackList are a separate pair that must agree on the length-prefixed form.
 */
#include "engine/store/StoreValue.h"

#include <charconv>
#include <cstdio>

namespace eng {

namespace {

// Joins several lambdas into one visitor. The using declaration brings their call operators into
// one overload set; without it the call would be ambiguous between the bases.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string escaped(std::string_view text, bool quoted) {
  std::string out;
  if (quoted) out += '"';
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += quoted ? "\\\"" : "\"";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char code[8];
          std::snprintf(code, sizeof code, "\\u%04x", static_cast<unsigned>(c));
          out += code;
        } else {
          out += c;
        }
    }
  }
  if (quoted) out += '"';
  return out;
}

std::string shortestFloat(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string listText(const StringList& items) {
  std::string out = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    out += escaped(items[i], true);
  }
  return out + "]";
}

}  // namespace

std::string_view typeName(const StoreValue& value) {
  // The order must follow the alternatives of StoreValue, as the index selects the name. These
  // names are also stored in the database and compared by decodeValue, so changing one makes
  // existing rows unreadable.
  static constexpr std::string_view names[] = {"int", "float", "bool", "string", "list"};
  return names[value.index()];
}

std::string displayText(const StoreValue& value) {
  return std::visit(Overloaded{
                        [](int v) { return std::to_string(v); },
                        [](float v) { return shortestFloat(v); },
                        [](bool v) { return std::string(v ? "true" : "false"); },
                        [](const std::string& v) { return escaped(v, false); },
                        [](const StringList& v) { return listText(v); },
                    },
                    value);
}

std::string packList(const StringList& items) {
  std::string out;
  for (const std::string& item : items) {
    out += std::to_string(item.size());
    out += ':';
    out += item;
  }
  return out;
}

// Takes each item by its length and not by searching for a separator, so "3:a:b" yields the one
// item "a:b". Empty input is the empty list.
std::optional<StringList> unpackList(std::string_view packed) {
  StringList items;
  while (!packed.empty()) {
    std::size_t length = 0;
    auto [end, error] = std::from_chars(packed.data(), packed.data() + packed.size(), length);
    std::size_t digits = static_cast<std::size_t>(end - packed.data());
    // The size test comes before *end is read, which would otherwise lie past the text when it
    // stops after the digits.
    if (error != std::errc() || digits == packed.size() || *end != ':') return std::nullopt;
    packed.remove_prefix(digits + 1);
    // A length beyond what is left, as in "5:ab", rejects the whole list.
    if (length > packed.size()) return std::nullopt;
    items.emplace_back(packed.substr(0, length));
    packed.remove_prefix(length);
  }
  return items;
}

}  // namespace eng
