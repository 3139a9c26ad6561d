#pragma once
// The jewels in the loot tests' small world: the game's own player (with its jewel unit) at the
// origin on a floor, carrying the counts the store holds when it is placed. Foes that record the
// hits and pushes they take, and enemy shots, are templates written here; nothing of either moves.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "game/combat/Damageable.h"
#include "game/core/MoveBonus.h"
#include "game/items/JewelUnit.h"
#include "game/items/JewelUnitStatus.h"
#include "game/player/PlayerMoveStatus.h"
#include "game/ui/SoundPlayer.h"
#include "tests/game/items/LootFixture.h"

namespace jewel_test {

using game::Jewel;

/// Something that can be hurt: keeps the game time of every hit and every push it takes.
class Foe : public eng::Component, public game::Damageable {
 public:
  std::vector<double> hits;
  std::vector<eng::Vec2> pushes;
  void Damage(const game::IntMinMax& damage, eng::Vec2) override {
    EXPECT_EQ(damage.min, 1);
    EXPECT_EQ(damage.max, 1);
    hits.push_back(engine().time().time());
  }
  void KnockBack(eng::Vec2 push) override { pushes.push_back(push); }
  void Heal(int) override {}
  int GetHP() const override { return 100; }
  int GetMax() const override { return 100; }
};

/// The four counts, in the order of the kinds.
using Counts = std::array<int, 4>;

class JewelTest : public loot_test::LootTest {
 protected:
  JewelTest() {
    game::JewelUnit_Status::StartNewRun();
    game::PlayerMove_Status::StartNewRun();
    registry().add<Foe>("Foe");
    weapon_test::defineTemplate(game, "Test Foe", R"({"name": "Test Foe", "tag": "Enemy", "layer": 7,
        "components": [{"type": "BoxCollider", "size": [0.5, 0.5]}, {"type": "Foe"}]})");
    weapon_test::defineTemplate(game, "Test Shot", R"({"name": "Test Shot", "tag": "EnemyBullet", "layer": 10,
        "components": [{"type": "Rigidbody", "bodyType": "dynamic", "gravityScale": 0},
                       {"type": "CircleCollider", "isTrigger": true, "radius": 0.2}]})");
  }

  /// The player, on its first frame done, carrying these counts from the store.
  void carry(const Counts& counts) {
    const std::array<const char*, 4> keys = {"Ruby", "Diamond", "Sapphire", "Emerald"};
    for (std::size_t kind = 0; kind < keys.size(); ++kind) store().setInt(keys[kind], counts[kind], "jewel");
    start();
  }

  game::JewelUnit& jewelUnit() { return *player().getComponentInChildren<game::JewelUnit>(); }
  /// The orbiting jewel of the kind, or none.
  eng::GameObject* orbiter(Jewel kind) { return engine().find(game::JewelUnit::kOrbiterNames[index(kind)]); }
  static std::size_t index(Jewel kind) { return static_cast<std::size_t>(kind); }

  Foe* foe(eng::Vec2 at) {
    eng::GameObject* made = engine().instantiate("Test Foe", at);
    return made ? made->getComponent<Foe>() : nullptr;
  }
  eng::GameObject* shot(eng::Vec2 at) { return engine().instantiate("Test Shot", at); }

  /// A hit of `amount` on the knight, as an enemy's blow lands.
  void hurt(int amount) {
    game::PlayerHealth_Status::DecreaseHp(engine(), {amount, amount, game::Element::Type::None}, {0, 0});
  }
  const eng::EffectSource& effects() { return game::SoundPlayer::Instance(engine())->Effect_audioSource; }

 private:
  eng::ComponentRegistry& registry() { return *engine().get<eng::ComponentRegistry>(); }
};

}  // namespace jewel_test
