#pragma once
#include <filesystem>

namespace artgen {
/// Draws the walking enemies' move animations as sprite sheets into <root>/enemies.
bool drawEnemies(const std::filesystem::path& root);
}  // namespace artgen
