#pragma once
#include <filesystem>

namespace artgen {
/// Draws the exit sign (a wooden post with an arrow board) and its sparkle into <root>/signs.
bool drawSigns(const std::filesystem::path& root);
}  // namespace artgen
