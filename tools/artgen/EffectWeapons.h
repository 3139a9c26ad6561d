#pragma once
#include <filesystem>

namespace artgen {
/// Draws the effect weapons' icons and carried sprites and their shots into <root>/weapons.
bool drawEffectWeapons(const std::filesystem::path& root);
}  // namespace artgen
