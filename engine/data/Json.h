#pragma once
// Reading JSON text into a Value tree. Integers stay integers, reals stay reals, object
// members keep their file order, and // or /* */ comments are allowed. Malformed text is
// reported as one log line naming the source, line and column; nothing throws.
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/data/Value.h"

namespace eng {

/// Parses JSON text; sourceName is used in the log line of a parse error.
std::optional<Value> parseJson(std::string_view text, std::string_view sourceName);

/// Reads and parses a file; a missing or unreadable file logs "cannot read <file>".
std::optional<Value> loadJsonFile(const std::filesystem::path& path);

}  // namespace eng
