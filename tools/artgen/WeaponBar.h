#pragma once
// The weapon bar's art: the slot, the drop area's cell and icon, and the selection frame.
#include <filesystem>

namespace artgen {

bool drawWeaponBar(const std::filesystem::path& root);

}  // namespace artgen
