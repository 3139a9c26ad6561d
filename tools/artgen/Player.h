#pragma once
#include <filesystem>

namespace artgen {
/// Draws the player's body styles and wings as sprite sheets into <root>/player.
bool drawPlayer(const std::filesystem::path& root);
}  // namespace artgen
