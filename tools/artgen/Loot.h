#pragma once
#include <filesystem>

namespace artgen {
/// Draws what defeated enemies leave (a coin, a medicine bottle, a dust mote and the light rim
/// behind them) into <root>/loot.
bool drawLoot(const std::filesystem::path& root);
}  // namespace artgen
