#pragma once
#include <filesystem>

namespace artgen {
/// Draws the four jewels into <root>/jewels: each as it circles the knight, as a pickup with a
/// light rim, as the small mark on an enemy that carries it; and the diamond's white burst.
bool drawJewels(const std::filesystem::path& root);
}  // namespace artgen
