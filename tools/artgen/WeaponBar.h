#pragma once
// The weapon bar's art: the slot frame, the selection frame and the drop area's icon.
#include <filesystem>

namespace artgen {

bool drawWeaponBar(const std::filesystem::path& root);

}  // namespace artgen
