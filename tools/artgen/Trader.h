#pragma once
#include <filesystem>

namespace artgen {
/// Draws the travelling trader (a hooded merchant with a pack and a lantern staff, four idle
/// frames each way) into <root>/npc, and the trade panel's board into <root>/ui.
bool drawTrader(const std::filesystem::path& root);
}  // namespace artgen
