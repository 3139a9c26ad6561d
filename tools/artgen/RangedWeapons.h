#pragma once
#include <filesystem>

namespace artgen {
/// Draws every bow's and gun's icon and carried sprite, and a sprite per projectile kind
/// (arrows, a lodged arrow, a feather, pellets, bolts, orbs), into <root>/weapons.
bool drawRangedWeapons(const std::filesystem::path& root);
}  // namespace artgen
