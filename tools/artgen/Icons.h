#pragma once
#include <filesystem>

namespace artgen {
/// Draws the five element icons (one sheet, in element order) into <root>/icons.
bool drawIcons(const std::filesystem::path& root);
}  // namespace artgen
