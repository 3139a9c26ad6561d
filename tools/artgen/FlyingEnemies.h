#pragma once
#include <filesystem>

namespace artgen {
/// Draws the flying and swimming enemies' move animations as sprite sheets into <root>/enemies.
bool drawFlyingEnemies(const std::filesystem::path& root);
}  // namespace artgen
