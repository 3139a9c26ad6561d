#pragma once
// Packs every PNG of the sprites folder into one sheet, packed.png, with its index
// packed.index.json (each image's file, size in bytes and place), so the game decodes one
// image at start-up instead of hundreds.
#include <filesystem>

namespace artgen {

bool packSprites(const std::filesystem::path& folder);

}  // namespace artgen
