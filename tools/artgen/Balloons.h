#pragma once
#include <filesystem>

namespace artgen {
/// Draws the speech balloon (a nine-sliced white body with a dark rim, its pivot at the bottom
/// middle) and its tail into <root>/ui, and the speakers (the hub's guide, the stages' wisp)
/// into <root>/speakers.
bool drawBalloons(const std::filesystem::path& root);
}  // namespace artgen
