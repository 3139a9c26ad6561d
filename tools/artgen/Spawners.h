#pragma once
#include <filesystem>

namespace artgen {
/// Draws the spawners (a twig nest, a violet portal) and the sparrow into <root>/enemies, and
/// the bird's poop (held, its icon and the lobbed splat) into <root>/weapons.
bool drawSpawners(const std::filesystem::path& root);
}  // namespace artgen
