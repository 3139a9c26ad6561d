// Spawners, armed enemies and the bird: a spawner's waves keep to its limit and its template
// order, drop dead children at once, come every frame at rate 0, leave no rolled loot and are
// swept at a stage change; an armed enemy's weapons sit 360 div n degrees apart on a circle of
// radius 2 whatever the enemy's size, take the unit's layer, and serve an ally against enemies;
// a bird leaves one placed "Bird's Poop".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/combat/EnemyHealth.h"
#include "game/enemies/BirdsPoop.h"
#include "game/enemies/Drop.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/SummonEnemy.h"
#include "game/items/Coin.h"
#include "game/items/Medicine.h"
#include "game/weapons/DroppedItem.h"
#include "tests/game/enemies/WalkerFixture.h"
#include "tests/game/flow/FlowFixture.h"
#include "tests/game/weapons/WeaponCatalogue.h"

namespace spawner_test {
namespace {

using eng::Vec2;

/// A plain enemy template with a Drop that always leaves a coin.
void defineChild(eng::testing::TestGame& game, const std::string& name) {
  // The name is spliced between raw-string pieces without escaping, so it must hold no quote or
  // backslash. With the rate at 100, a child found without a Drop lost it to the spawner and not
  // to chance.
  weapon_test::defineTemplate(game, name, R"({"name": ")" + name + R"(", "tag": "Enemy", "layer": 7, "components": [
      {"type": "Drop", "coinPrefab": "Coin", "Coindroprate": 100, "volume": {"min": 1, "max": 1}}]})");
}

// A reference whose object has died reads as "(gone)", so a dead child left in the list shows up
// as a wrong name in the comparison instead of being dereferenced.
std::vector<std::string> names(const game::SummonEnemy& spawner) {
  std::vector<std::string> out;
  for (const eng::ObjectRef& child : spawner.children) out.push_back(child ? child->name() : "(gone)");
  return out;
}

// Builds on the walker fixture for its empty scene and its 0.02 s frame; the frame counts in these
// tests are worked out from that frame time.
class SpawnerTest : public walker_test::WalkerTest {
 protected:
  SpawnerTest() {
    // The base fixture is constructed first, so the game already exists here, and the templates
    // are in place before a test names them in a spawner.
    for (const char* name : {"First", "Second", "Third"}) defineChild(game, name);
  }
  // Makes a spawner at (5, 5) with a wave every rate seconds and at most most children. The fields
  // are set before the first step, so the first wave already uses them. The engine owns the
  // object; the pointer is good only until the spawner is destroyed.
  game::SummonEnemy* spawner(std::vector<std::string> prefabs, int rate, int most) {
    eng::GameObject* o = engine().createObject("Spawner");
    o->setPosition({5, 5});
    auto* summon = o->addComponent<game::SummonEnemy>();
    summon->EnemyPrefab = std::move(prefabs);
    summon->rate = rate;
    summon->maxChildren = most;
    summon->fixpos = 3;
    return summon;
  }
};

TEST_F(SpawnerTest, AWaveFillsTheLimitInTemplateOrderAndTheNextRefillsOnlyWhatDied) {
  game::SummonEnemy* summon = spawner({"First", "Second", "Third"}, 1, 2);
  game.step(45);  // 0.9 s: before the first wave
  EXPECT_TRUE(summon->children.empty());
  // Ten more frames reach 1.1 s, so the first wave has to come between 0.9 s and 1.1 s for a rate
  // of 1.
  ASSERT_TRUE(game.stepUntil([&] { return !summon->children.empty(); }, 10));
  EXPECT_EQ(names(*summon), (std::vector<std::string>{"First", "Second"}));
  for (const eng::ObjectRef& child : summon->children) {
    EXPECT_NEAR(Vec2::distance(child->position(), {5, 5}), 3, 1e-4f) << "made fixpos away";
    EXPECT_EQ(child->getComponent<game::Drop>(), nullptr) << "no rolled loot";
  }
  // 60 frames are 1.2 s, longer than the rate, so another wave falls due while the list is full.
  game.step(60);
  EXPECT_EQ(names(*summon), (std::vector<std::string>{"First", "Second"})) << "full: the third is never reached";

  // The first child is "First". Once it is gone "Second" moves to the front, and the refill starts
  // again at the head of the template list, giving Second, First. A wave that went on from where
  // the last one stopped would add "Third" instead.
  engine().destroy(summon->children[0].get());
  ASSERT_TRUE(game.stepUntil([&] { return summon->children.size() == 2; }, 60));
  EXPECT_EQ(names(*summon), (std::vector<std::string>{"Second", "First"}));
}

TEST_F(SpawnerTest, TwoChildrenDyingInOneFrameAreBothDroppedInThatFrame) {
  game::SummonEnemy* summon = spawner({"First", "Second"}, 0, 2);
  game.step();
  ASSERT_EQ(summon->children.size(), 2u);
  summon->rate = 1000;  // no refill in the frame looked at
  // Both die before the next step, so the spawner meets two dead entries side by side in one pass.
  // A pass that moved on one place after each removal would leave the second behind.
  for (const eng::ObjectRef& child : summon->children) engine().destroy(child.get());
  game.step();
  EXPECT_TRUE(summon->children.empty());
}

TEST_F(SpawnerTest, RateZeroRunsAWaveEveryFrame) {
  // One template gives one child a wave, so the number of children equals the number of frames.
  // The limit of 10 stays well above the four frames, so it cannot cut the count short.
  game::SummonEnemy* summon = spawner({"First"}, 0, 10);
  for (std::size_t frame = 1; frame <= 4; ++frame) {
    game.step();
    EXPECT_EQ(summon->children.size(), frame);
  }
}

TEST_F(SpawnerTest, OutOfRangeDesignerValuesAreKeptInRange) {
  // Both values are negative and are expected to be 0 after one step. A rate of 0 would bring a
  // wave in that very frame, so the empty list shows that a limit of 0 lets no child through.
  game::SummonEnemy* summon = spawner({"First"}, -5, -1);
  game.step();
  EXPECT_EQ(summon->rate, 0);
  EXPECT_EQ(summon->maxChildren, 0);
  EXPECT_TRUE(summon->children.empty());
}

// Builds armed enemies by hand: an enemy object with an "EnemyUnit" child that holds the
// component. The tests step once before they read the made weapons from w.
class ArmedTest : public walker_test::WalkerTest {
 protected:
  ArmedTest() {
    // Stick and blade both start on layer 6, unlike the unit's 7, so finding 7 on them later
    // proves that the layer was handed down.
    weapon_test::defineTemplate(game, "Stick", R"({"name": "Stick", "layer": 6, "children": [{"name": "Blade", "layer": 6}]})");
  }
  /// An enemy of the scale with a unit carrying n sticks on the layer.
  game::EnemyUnit* armed(int count, float scale = 1, int layer = 7) {
    eng::GameObject* enemy = engine().createObject("Armed");
    enemy->setPosition({3, 4});
    enemy->setLocalScale({scale, scale});
    eng::GameObject* holder = engine().createObject("EnemyUnit", enemy);
    // The layer goes on the holder, not on the enemy, because the weapons take theirs from the
    // unit.
    holder->setLayer(layer);
    auto* unit = holder->addComponent<game::EnemyUnit>();
    unit->weapons.assign(static_cast<std::size_t>(count), "Stick");
    return unit;
  }
  // The direction of weapon i as seen from the enemy, not from the unit, in the range 0 to 360.
  // Adding 360 before the remainder turns -90 into 270. The unit needs a parent and must already
  // have made its weapons.
  static float angleAround(const game::EnemyUnit& unit, std::size_t i) {
    const Vec2 offset = unit.w[i]->position() - unit.gameObject().parent()->position();
    return std::fmod(offset.angle() + 360.0f, 360.0f);
  }
};

TEST_F(ArmedTest, SevenWeaponsSit51DegreesApartFromStraightAboveAndTurnTogether) {
  game::EnemyUnit* unit = armed(7);
  game.step();
  ASSERT_EQ(unit->w.size(), 7u);
  const float turned = unit->rotUnit->transform().localRotation;
  // The weapons turn at 30 degrees a second, so one 0.02 s frame gives 0.6 degrees. The angles
  // below are compared with this turn added.
  EXPECT_NEAR(turned, 30 * 0.02f, 1e-4f);
  for (std::size_t i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    // 360 div 7 is 51 in whole degrees. Weapon 0 sits at 90.6; weapon 6 is at 90 + 306 + 0.6 =
    // 396.6, which wraps to 36.6.
    EXPECT_NEAR(angleAround(*unit, i), std::fmod(90 + 51.0f * static_cast<float>(i) + turned, 360.0f), 1e-3f);
    EXPECT_EQ(unit->w[i]->name(), "Stick");
    EXPECT_EQ(unit->w[i]->layer(), 7);
    EXPECT_EQ(unit->w[i]->findChild("Blade")->layer(), 7) << "descendants too";
  }
  // Six steps of 51 cover 306 degrees, and the 54 left over all fall between the last weapon and
  // the first: 90.6 - 36.6. The common turn cancels out.
  EXPECT_NEAR(std::fmod(angleAround(*unit, 0) - angleAround(*unit, 6) + 360, 360.0f), 54, 1e-3f) << "the gap before the first";
}

TEST_F(ArmedTest, AScaledEnemyCarriesNormalSizedWeaponsOnARadiusOfTwo) {
  // One scale above 1 and one below. If the enemy's scale reached the weapons, the radius would be
  // 4 for the first and 1 for the second instead of 2.
  for (float scale : {2.0f, 0.5f}) {
    SCOPED_TRACE(scale);
    game::EnemyUnit* unit = armed(3, scale);
    game.step();
    ASSERT_EQ(unit->w.size(), 3u);
    for (const eng::ObjectRef& weapon : unit->w) {
      EXPECT_NEAR(weapon->lossyScale().x, 1, 1e-5f);
      EXPECT_NEAR(weapon->lossyScale().y, 1, 1e-5f);
      EXPECT_NEAR(Vec2::distance(weapon->position(), {3, 4}), 2, 1e-4f);
    }
  }
}

// A real gun on an armed enemy's side leaves an enemy beside it alone; carried by a summoned
// ally (layer 14) it shoots that enemy.
class ArmedSideTest : public flowtest::FlowTest {};

TEST_F(ArmedSideTest, AWeaponCarriedByAnAllyTargetsEnemiesAndOneCarriedByAnEnemyDoesNot) {
  open("inGame");
  const Vec2 player = engine().findWithTag("Player")->position();
  // The unit's layer is the only thing that differs between the two passes, so it alone decides
  // whether the foe is hurt.
  for (const int layer : {7, 14}) {
    SCOPED_TRACE(layer);
    game::EnemyHealth* foe = enemy("foe", player + Vec2{2, 6}, 1000, 1000);
    foe->gameObject().addComponent<eng::CircleCollider>()->setRadius(0.5f);
    eng::GameObject* carrier = engine().createObject("carrier");
    // The carrier stands level with the foe, four units to its left.
    carrier->setPosition(player + Vec2{-2, 6});
    eng::GameObject* holder = engine().createObject("EnemyUnit", carrier);
    holder->setLayer(layer);
    holder->addComponent<game::EnemyUnit>()->weapons = {"Flint Pistol"};
    game.stepSeconds(3);
    if (layer == 14)
      EXPECT_LT(foe->hp, 1000);
    else
      EXPECT_EQ(foe->hp, 1000);
    // Carrier and foe both go before the next pass; otherwise the first gun and the first foe
    // would still be there to disturb the second result.
    engine().destroy(carrier);
    engine().destroy(&foe->gameObject());
    game.step();
  }
}

// Spawned enemies live outside the stage object; the stage change sweeps them, and one that dies
// first leaves no loot.
TEST_F(ArmedSideTest, SpawnedEnemiesLeaveNoLootAndAreSweptAtAStageChange) {
  open("inGame");
  eng::GameObject* nest = engine().createObject("Nest");
  nest->setPosition(engine().findWithTag("Player")->position() + Vec2{4, 4});
  auto* summon = nest->addComponent<game::SummonEnemy>();
  summon->EnemyPrefab = {"DuskBat"};
  // The rate keeps its default. One template gives one child a wave, so three children after three
  // frames need a wave in each of them.
  summon->maxChildren = 3;
  summon->fixpos = 1;
  // Counted before the first wave, so pickups that the stage already holds are not taken for loot.
  const std::size_t coins = engine().findObjectsOfType<game::Coin>().size();
  const std::size_t medicines = engine().findObjectsOfType<game::Medicine>().size();
  const std::size_t weapons = engine().findObjectsOfType<game::DroppedItem>().size();
  game.step(3);
  ASSERT_EQ(summon->children.size(), 3u);
  // A copy, because the spawner drops dead children from its own list; these references still tell
  // what became of the first three.
  const std::vector<eng::ObjectRef> spawned = summon->children;
  spawned[0]->getComponent<game::EnemyHealth>()->hp = 0;  // it dies in its next frame
  game.step(30);
  EXPECT_FALSE(spawned[0]) << "died";
  EXPECT_EQ(engine().findObjectsOfType<game::Coin>().size(), coins);
  EXPECT_EQ(engine().findObjectsOfType<game::Medicine>().size(), medicines);
  EXPECT_EQ(engine().findObjectsOfType<game::DroppedItem>().size(), weapons);

  // Keeps new waves away while the stage changes.
  summon->rate = 1000;
  manager().SetStage(1, true);
  // The sweep is checked only after the load has finished. The first child is already dead by
  // then, so the other two are the ones that show it.
  waitForLoad();
  for (const eng::ObjectRef& child : spawned) EXPECT_FALSE(child) << "swept";
}

// The game's own templates: each armed goblin carries its catalogue weapons on the enemies'
// layer, the warlord three of them, bigger and much harder; each spawner makes its kinds, without
// their loot; the sparrow is a flier that leaves a pickup.
TEST_F(ArmedSideTest, TheArmedTemplatesCarryTheirWeaponsAndTheSpawnersMakeTheirKinds) {
  open("inGame");
  const Vec2 near = engine().findWithTag("Player")->position() + Vec2{6, 3};
  struct Armed {
    const char* name;
    std::vector<std::string> weapons;
  };
  // The weapons are listed in the order expected in w. The warlord has to stay last: its health is
  // compared with the greatest seen so far, and in first place it would be compared only with
  // itself.
  const Armed armed[] = {{"GoblinSwordsman", {"Bronze Sword"}},
                         {"GoblinArcher", {"Short Bow"}},
                         {"GoblinGunner", {"Flint Pistol"}},
                         {"GoblinWarlord", {"Knight's Greatsword", "Raven Bow", "Scattergun"}}};
  int mostHp = 0;
  for (const Armed& kind : armed) {
    SCOPED_TRACE(kind.name);
    eng::GameObject* enemy = engine().instantiate(kind.name, near);
    ASSERT_NE(enemy, nullptr);
    game.step();
    auto* unit = enemy->getComponentInChildren<game::EnemyUnit>();
    ASSERT_NE(unit, nullptr);
    std::vector<std::string> carried;
    for (const eng::ObjectRef& weapon : unit->w) {
      carried.push_back(weapon->name());
      EXPECT_EQ(weapon->layer(), 7);
      EXPECT_NEAR(weapon->lossyScale().x, 1, 1e-5f);
    }
    EXPECT_EQ(carried, kind.weapons);
    mostHp = std::max(mostHp, enemy->getComponent<game::EnemyHealth>()->max);
    // Three weapons pick out the warlord; the other rows carry one each.
    if (kind.weapons.size() == 3) {
      EXPECT_EQ(enemy->getComponent<game::EnemyHealth>()->max, mostHp) << "the boss is the hardest";
      EXPECT_GT(enemy->localScale().x, 1.2f) << "and bigger";
    }
    engine().destroy(enemy);
    game.step();
  }
  for (const char* spawner : {"BatNest", "SlimePortal"}) {
    SCOPED_TRACE(spawner);
    eng::GameObject* made = engine().instantiate(spawner, near);
    ASSERT_NE(made, nullptr);
    auto* summon = made->getComponent<game::SummonEnemy>();
    ASSERT_NE(summon, nullptr);
    // Each template brings its own rate, so the test waits for the first wave, up to 720 frames,
    // instead of stepping a fixed number.
    ASSERT_TRUE(game.stepUntil([&] { return !summon->children.empty(); }, 60 * 12));
    EXPECT_NE(summon->children[0]->getComponent<game::EnemyHealth>(), nullptr);
    EXPECT_EQ(summon->children[0]->getComponent<game::Drop>(), nullptr);
    // The children are destroyed one by one as well as the nest, so none is left over for the next
    // spawner's turn.
    for (const eng::ObjectRef& child : summon->children) engine().destroy(child.get());
    engine().destroy(made);
    game.step();
  }
  eng::GameObject* sparrow = engine().instantiate("Sparrow", near);
  ASSERT_NE(sparrow, nullptr);
  ASSERT_NE(sparrow->getComponent<game::BirdsPoop>(), nullptr);
  // Only the template's setting is checked here; the leaving itself is tested with BirdTest.
  EXPECT_EQ(sparrow->getComponent<game::BirdsPoop>()->prefab, "DroppedItem");
}

class BirdTest : public flowtest::FlowTest {
 protected:
  // A bare object with this one component, without the rest of the Sparrow template, so the bird's
  // flight plays no part in where the pickup lands.
  game::BirdsPoop* bird(Vec2 at) {
    eng::GameObject* o = engine().createObject("Sparrow");
    o->setPosition(at);
    auto* poop = o->addComponent<game::BirdsPoop>();
    poop->prefab = "DroppedItem";
    return poop;
  }
  std::vector<game::DroppedItem*> pickups() { return engine().findObjectsOfType<game::DroppedItem>(); }
};

TEST_F(BirdTest, ABirdLeavesOnePlacedBirdsPoopBetween10And299Seconds) {
  open("inGame");
  const Vec2 at = engine().findWithTag("Player")->position() + Vec2{3, 0};
  // Held as a reference to the object, since the component is expected to vanish while the bird
  // itself lives on.
  const eng::ObjectRef sparrow{&bird(at)->gameObject()};
  const std::size_t before = pickups().size();
  const double start = engine().time().time();
  game.stepSeconds(9.9);
  EXPECT_EQ(pickups().size(), before) << "nothing in the first 10 s";
  // 60 * 300 frames reach just past the longest wait of 299 s when 60 frames make a second. The
  // check below allows 0.1 s more for the frame in which the pickup is noticed.
  ASSERT_TRUE(game.stepUntil([&] { return pickups().size() > before; }, 60 * 300));
  EXPECT_LE(engine().time().time() - start, 299.1);
  // Taking the last entry relies on the newest pickup being listed last.
  const game::DroppedItem* poop = pickups().back();
  EXPECT_EQ(poop->GetName(), "Bird's Poop");
  EXPECT_TRUE(poop->isPlaced());
  EXPECT_NEAR(Vec2::distance(poop->gameObject().position(), at), 0, 1.0f);
  game.step();
  EXPECT_EQ(sparrow->getComponent<game::BirdsPoop>(), nullptr) << "once";
}

TEST_F(BirdTest, ABirdGoneBeforeItsMomentLeavesNothing) {
  open("inGame");
  const std::size_t before = pickups().size();
  game::BirdsPoop* poop = bird(engine().findWithTag("Player")->position() + Vec2{3, 0});
  // One frame with the bird alive lets its wait begin before it is destroyed.
  game.step();
  engine().destroy(&poop->gameObject());
  // 300 s outlasts the longest possible wait, so a timer that survived the bird would have shown
  // itself by now.
  game.stepSeconds(300);
  EXPECT_EQ(pickups().size(), before);
}

}  // namespace
}  // namespace spawner_test
