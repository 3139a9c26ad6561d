#pragma once
#include <filesystem>

namespace artgen {
/// Draws every weapon's icon and carried sprite, the shields' rings, the cut flash and the
/// pickup glow into <root>/weapons.
bool drawWeapons(const std::filesystem::path& root);
}  // namespace artgen
