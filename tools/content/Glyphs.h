#pragma once
// Whether the game's font draws every character of every text.
#include <filesystem>
#include <vector>

#include "tools/content/Content.h"

namespace content {

/// Adds a Glyph problem for each character of a text (inline <sprite=N> tags aside) that the
/// font's face 0 does not provide, and for text that is not UTF-8.
void checkGlyphs(const std::vector<Text>& texts, const std::filesystem::path& font, Report& report);

}  // namespace content
