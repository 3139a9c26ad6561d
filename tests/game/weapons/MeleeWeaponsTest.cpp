// What the four melee weapons share: the side they fight for comes from their layer, the first
// strike waits one full interval, and the sword's and axe's trigger ray sees only the layer they
// hurt, within reach.
#include <gtest/gtest.h>

#include <string>

#include "tests/game/weapons/MeleeFixture.h"

namespace {

using melee_test::Foe;
using melee_test::MeleeTest;

constexpr const char* kHit = R"("damage": {"min": 5, "max": 5})";

/// The designer fields and extra components of a small weapon of each kind, striking every `rate`.
struct Kind {
  std::string fields;
  std::string components;
};
Kind kind(const std::string& name, const std::string& rate = "0.5") {
  if (name == "Sword" || name == "Axe")
    return {std::string(kHit) + R"(, "force": 2, "distance": 3, "sound": "sounds/swing", "rate": )" + rate, ""};
  if (name == "Blow")
    return {std::string(kHit) + R"(, "force": 1, "rate": )" + rate, R"({"type": "BoxCollider", "isTrigger": true, "size": [1, 1]})"};
  return {std::string(kHit) + R"(, "knockback": 1, "CutEffect": "signs/sparkle")", ""};
}

TEST_F(MeleeTest, EachWeaponHurtsOnlyTheSideItsLayerHunts) {
  struct Case {
    const char* kind;
    int layer;
    int hurt;
  };
  const Case cases[] = {{"Sword", 6, 7}, {"Sword", 7, 6}, {"Sword", 9, 7},  {"Axe", 6, 7},    {"Axe", 7, 6},
                        {"Blow", 6, 7},  {"Blow", 7, 6},  {"Shield", 6, 7}, {"Shield", 7, 6}, {"Shield", 10, 6}};
  struct Made {
    Foe* player;
    Foe* enemy;
  };
  std::vector<Made> made;
  float x = 0;
  for (const Case& c : cases) {
    const Kind k = kind(c.kind);
    weapon(c.kind, c.layer, {x += 50, 0}, k.fields, k.components);
    made.push_back({foe({x - 0.6f, 0}, 6), foe({x + 0.6f, 0}, 7)});
  }
  game.stepSeconds(1.5);
  for (std::size_t i = 0; i < made.size(); ++i) {
    const Case& c = cases[i];
    const Foe* hurt = c.hurt == 6 ? made[i].player : made[i].enemy;
    const Foe* spared = c.hurt == 6 ? made[i].enemy : made[i].player;
    EXPECT_FALSE(hurt->hits.empty()) << c.kind << " on layer " << c.layer;
    EXPECT_TRUE(spared->hits.empty()) << c.kind << " on layer " << c.layer;
  }
}

TEST_F(MeleeTest, NoStrikeComesBeforeOneFullIntervalAfterTheWeaponStarts) {
  for (const char* name : {"Sword", "Axe", "Blow"}) {
    const Kind k = kind(name, "1");
    eng::GameObject* w = weapon(name, 6, {0, 0}, k.fields, k.components);
    Foe* enemy = foe({0.6f, 0});
    const double made = now();
    ASSERT_TRUE(game.stepUntil([&] { return !enemy->hits.empty(); }, 100)) << name;
    EXPECT_NEAR(enemy->hits.front() - made, 1.0, 0.05) << name;
    engine().destroy(w);
    engine().destroy(&enemy->gameObject());
    game.step();
  }
}

TEST_F(MeleeTest, TheTriggerRaySeesOnlyTheHurtLayerWithinReach) {
  struct Case {
    const char* what;
    float wall;    // x of a wall on layer 0 (0: none)
    float tagged;  // x of the nearest object tagged "Enemy"
    float other;   // x of an untagged enemy-layer collider (0: none)
    bool struck;   // whether the tagged one is hurt
  };
  const Case cases[] = {
      {"a target behind a wall", 1, 2, 0, true},
      {"a target beyond reach with another enemy collider in between", 0, 6, 1.5f, false},
      {"a target beyond reach alone", 0, 4, 0, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    for (const char* name : {"Sword", "Axe"}) {
      SCOPED_TRACE(std::string(name) + " and " + c.what);
      x += 50;
      if (c.wall != 0) box({x + c.wall, 0}, {0.4f, 4}, 0);
      Foe* tagged = foe({x + c.tagged, 0});
      Foe* other = c.other != 0 ? foe({x + c.other, 0}, 7, 0, false) : nullptr;
      weapon(name, 6, {x, 0}, kind(name).fields);
      game.stepSeconds(0.6);
      EXPECT_EQ(!tagged->hits.empty(), c.struck);
      if (other) {
        EXPECT_FALSE(other->hits.empty()) << "it hurts whatever is within reach";
      }
      engine().destroy(&tagged->gameObject());  // the next case's weapon hunts its own
      game.step();
    }
  }
}

}  // namespace
