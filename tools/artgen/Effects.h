#pragma once
#include <filesystem>

namespace artgen {
/// Draws the additional effects' pictures into <root>/effects: the explosion's flash, a
/// lightning beam segment, the summon puff and the ring shot.
bool drawEffects(const std::filesystem::path& root);
}  // namespace artgen
