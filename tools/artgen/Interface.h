#pragma once
#include <filesystem>

namespace artgen {
/// Draws the screen interface's icons and button frames into <root>/ui.
bool drawInterface(const std::filesystem::path& root);
}  // namespace artgen
