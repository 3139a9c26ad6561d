#pragma once
// What the parts of the game beside the weapons may know of a weapon kind by its name: its
// display name and its icon. The inventory implements it; callers find it with
// WeaponCatalogue::Instance(engine()).
#include <string>
#include <string_view>

#include "game/core/LocalizedString.h"
#include "game/core/SceneLookup.h"

namespace game {

class WeaponCatalogue : public SceneService<WeaponCatalogue> {
 public:
  /// Whether a weapon kind has this name.
  virtual bool HasWeapon(std::string_view name) const = 0;
  /// The kind's display name; empty texts when no kind has the name.
  virtual LocalizedString GetName(std::string_view name) const = 0;
  /// The kind's icon sprite; empty when no kind has the name.
  virtual std::string GetSprite(std::string_view name) const = 0;

 protected:
  ~WeaponCatalogue() = default;
};

}  // namespace game
