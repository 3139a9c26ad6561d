#pragma once
// What a defeated enemy leaves behind. On "Dying" it rolls, each on its own draw, for every
// weapon of its drop list (in list order), for medicine and for a coin, and leaves dust when
// told to: the winners are made at the enemy's position as dropped pickups. The sapphire jewel
// raises every chance through `dropfixrate`.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/combat/Element.h"
#include "game/core/DropBonus.h"
#include "game/core/LootPickup.h"

namespace eng {
class Random;
}  // namespace eng

namespace game {

/// One entry of a drop list: a weapon by the name the inventory knows it, and its chance.
struct DropSet {
  std::string name;
  float rate = 0;  // percent, before the drop bonus
};

class Drop : public eng::Component, public DropBonus {
 public:
  static constexpr float kMostPercent = 100;

  /// What one death leaves, as rolled.
  struct Loot {
    std::vector<std::string> weapons;  // in list order; a name listed twice may drop twice
    bool medicine = false;
    bool dust = false;
    std::optional<int> coin;  // the coin's value, when one drops
  };

  std::string dropPrefab;  // the weapon pickup template (DroppedItem)
  std::string medicinePrefab;
  std::vector<DropSet> item;
  bool isDropMedicine = true;
  float medicinedropRate = 12;
  float dropfixrate = 0;  // the drop bonus: every chance is multiplied by 1 + this
  std::string dustPrefab;
  bool isDropDust = false;
  std::string coinPrefab;
  bool isDropCoin = true;
  int Coindroprate = 25;  // percent, 0..100
  IntMinMax volume;       // a dropped coin's value, both ends included; its element plays no part

  /// Keeps the designer values sane: the coin chance within 0..100, the coin range not negative
  /// and not upside down.
  void awake() override;
  void Dying() override;
  void SetDropBonus(float bonus) override { dropfixrate = bonus; }

  /// One death's draws: a chance in 0..100 for each weapon, then medicine (drawn also when
  /// medicine is off), then the coin (likewise); a dropped coin's value draws once more.
  Loot Roll(eng::Random& random) const;
  /// Whether a draw r (0..100) wins a chance of `rate` percent under the bonus.
  static bool Wins(float r, float rate, float bonus) { return r < rate + rate * bonus; }

 private:
  /// A pickup from the template at the enemy's position, told it was dropped with these contents.
  void Leave(const std::string& prefab, const LootContents& contents);
};

}  // namespace game
