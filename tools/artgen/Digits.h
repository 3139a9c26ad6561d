#pragma once
// Digit sheets: the ten digits 0-9, 5 × 7 pixels each with a dark outline, frames named
// digit_0 … digit_9 in order, so inline text "<sprite=N>" shows digit N.
#include <filesystem>
#include <string>

namespace artgen {
/// Writes <name>.png and <name>.json into dir, the digits drawn in the palette colour `code`.
bool saveDigits(const std::filesystem::path& dir, const std::string& name, char code);
}  // namespace artgen
