#pragma once
// The values a save holds, how they are named and printed, and how a list packs into one column.
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

using StringList = std::vector<std::string>;
using StoreValue = std::variant<int, float, bool, std::string, StringList>;

/// "int", "float", "bool", "string" or "list".
std::string_view typeName(const StoreValue& value);

/// One line of text: floats read back exactly, lists as ["a", "b"], control characters escaped.
std::string displayText(const StoreValue& value);

/// Packs a list as length-prefixed items ("3:abc0:"), so any byte may appear in an item.
std::string packList(const StringList& items);
/// Unpacks what packList wrote; nothing when the text is not such a packing.
std::optional<StringList> unpackList(std::string_view packed);

}  // namespace eng
