#pragma once
#include <filesystem>

namespace artgen {
/// Draws the sprites of the engine's sandbox scene into <root>/sandbox.
bool drawSandbox(const std::filesystem::path& root);
}  // namespace artgen
