#pragma once
// The stage tiles: meadow, cave and snowy-ridge terrain sets, the hub village's pieces and the
// same village at dusk, each in its own folder under <sprites>/tiles/.
#include <filesystem>

namespace artgen {

/// Writes every tile PNG under root/tiles; false if a file could not be written.
bool drawTiles(const std::filesystem::path& root);

}  // namespace artgen
