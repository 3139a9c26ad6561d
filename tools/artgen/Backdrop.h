#pragma once
#include <filesystem>

namespace artgen {

/// The backdrops: sky, far, middle and near layers of every stage look, clouds in three
/// depths, the night's darkness, a rain streak and splash drops.
bool drawBackdrop(const std::filesystem::path& spritesDir);

}  // namespace artgen
