#pragma once
// Reading JSON text into a Value tree, and writing one back. Integers stay integers, reals stay reals, object
// members keep their file order, and // or /* */ comments are allowed. Malformed text is
// reported as one log line naming the source, line and column; nothing throws.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Value.h"

namespace eng {

/// Parses JSON text; sourceName is used in the log line of a parse error.
std::optional<Value> parseJson(std::string_view text, std::string_view sourceName);

/// Reads and parses a file; a missing or unreadable file logs "cannot read <file>".
std::optional<Value> loadJsonFile(const std::filesystem::path& path);

/// The value as JSON text, members in their order; a real that is not finite is written null
/// (JSON has no NaN). Strings are written as UTF-8, invalid bytes replaced.
std::string toJson(const Value& value, int indent = -1);

}  // namespace eng
