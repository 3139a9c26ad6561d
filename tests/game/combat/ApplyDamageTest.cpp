/*
 * Fires hits with a fixed damage of 5 at tagged targets and checks what becomes of them, for a hit
 * given as an object, a collider, a cast hit, a list of cast hits or a collision. The tests build
 * their targets in a running game, call ApplyDamage and then read the health, the pushes and
 * messages kept by a HitLog, and the numbers that popped up. Player health lives in a static
 * record, enemy health in a component of the enemy. Where a test asks the physics world about
 * colliders, it steps the game first so that they are registered. The last test covers healing
 * through Damageable instead of hits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "game/combat/CommonClass.h"
#include "game/combat/EnemyHealth.h"
#include "game/player/PlayerHealth.h"
#include "tests/game/combat/CombatFixture.h"

namespace {

using combat_test::HitLog;
using game::CommonClass;
using game::EnemyHealth;
using game::IntMinMax;
using game::PlayerHealth_Status;

// Equal ends leave nothing to chance, and None is neutral to resistance, so a hit takes exactly 5
// and the tests can expect exact health.
const IntMinMax kFive{5, 5, game::Element::Type::None};

class ApplyDamageTest : public combat_test::CombatTest {
 protected:
  // The service has to exist before the first hit: without one a number is only logged, and the
  // tests that count numbers would find none.
  ApplyDamageTest() { popUps(); }
  struct Target {
    eng::GameObject* object;
    HitLog* log;
    EnemyHealth* health;  // for "Enemy" targets only
  };
  // The tag also serves as the object's name. withHealth matters for "Enemy" only; with false the
  // enemy keeps its tag but health stays null.
  Target target(const std::string& tag, eng::Vec2 position, bool withHealth = true) {
    eng::GameObject* o = object(tag, tag, position);
    EnemyHealth* health = nullptr;
    if (tag == "Enemy" && withHealth) {
      health = o->addComponent<EnemyHealth>();
      // Setting both starts the enemy at full health, so one hit of 5 leaves 45.
      health->max = health->hp = 50;
    }
    if (tag == "Player") o->addComponent<game::PlayerHealth>();  // hurts the player's health record
    return {o, o->addComponent<HitLog>(), health};
  }
  eng::BoxCollider* box(eng::GameObject& o, eng::Vec2 size) {
    auto* b = o.addComponent<eng::BoxCollider>();
    b->setSize(size);
    return b;
  }
};

TEST_F(ApplyDamageTest, DamagesOnlyPlayerAndEnemyButPushesEveryone) {
  Target enemy = target("Enemy", {3, 4});
  Target player = target("Player", {0, -2});
  Target ally = target("Ally", {-1, 0});
  Target item = target("Item", {0, 1});
  // The order of this list fixes the order of the numbers checked below: enemy first, then player.
  for (const Target& t : {enemy, player, ally, item}) CommonClass::ApplyDamage(kFive, 2, {0, 0}, *t.object);

  EXPECT_EQ(enemy.health->hp, 45);
  EXPECT_EQ(enemy.log->damaged, 1);
  // The fixture's constructor resets the static record to 100, so 95 means one hit.
  EXPECT_EQ(PlayerHealth_Status::Hp(), 95);
  // The push points from the origin to the target and has the length of the force. (3, 4) is 5
  // long, which gives the direction (0.6, 0.8); times 2 that is (1.2, 1.6).
  EXPECT_EQ(enemy.log->pushes, (std::vector<eng::Vec2>{{1.2f, 1.6f}}));
  EXPECT_EQ(player.log->pushes, (std::vector<eng::Vec2>{{0, -2}}));
  EXPECT_EQ(ally.log->pushes, (std::vector<eng::Vec2>{{-2, 0}}));
  EXPECT_EQ(item.log->pushes, (std::vector<eng::Vec2>{{0, 2}}));
  // The player is in this sum although it lost health: its HitLog gets no Damaged message from a
  // hit.
  EXPECT_EQ(ally.log->damaged + item.log->damaged + player.log->damaged, 0);
  ASSERT_EQ(numbers().size(), 2u) << "one number for the enemy, one for the player";
  EXPECT_EQ(numbers()[0]->color, EnemyHealth::damaged);
  EXPECT_EQ(numbers()[1]->color, PlayerHealth_Status::damaged);
}

TEST_F(ApplyDamageTest, AHitAtTheOriginPushesWithZero) {
  Target enemy = target("Enemy", {2, 2});
  CommonClass::ApplyDamage(kFive, 10, {2, 2}, *enemy.object);
  // Origin and target coincide, so there is no direction to scale. The push is still sent, as
  // zero, and the damage is unaffected.
  EXPECT_EQ(enemy.log->pushes, (std::vector<eng::Vec2>{{0, 0}}));
  EXPECT_EQ(enemy.health->hp, 45);
}

TEST_F(ApplyDamageTest, AnEnemyWithoutHealthIsOnlyPushed) {
  Target enemy = target("Enemy", {1, 0}, false);
  CommonClass::ApplyDamage(kFive, 1, {0, 0}, *enemy.object);
  EXPECT_EQ(enemy.log->pushes.size(), 1u);
  // Damaged stays silent because there was no health to hurt; being hit is not enough to cause it.
  EXPECT_EQ(enemy.log->damaged, 0);
}

TEST_F(ApplyDamageTest, DamagedReachesTheEnemysCarriedWeapons) {
  Target enemy = target("Enemy", {1, 0});
  // The weapon is a child of the enemy, so the message has to travel down the hierarchy to reach
  // it.
  auto* weapon = engine().createObject("weapon", enemy.object)->addComponent<HitLog>();
  CommonClass::ApplyDamage(kFive, 1, {0, 0}, *enemy.object);
  EXPECT_EQ(weapon->damaged, 1);
  EXPECT_TRUE(weapon->pushes.empty()) << "the push goes to the hit object only";
}

TEST_F(ApplyDamageTest, AColliderIsHitAtItsPointNearestTheOrigin) {
  Target enemy = target("Enemy", {5, 3});
  eng::Collider& collider = *box(*enemy.object, {2, 2});
  game.step();  // into the physics world
  // The box is 2 wide around (5, 3) and spans x from 4 to 6 and y from 2 to 4, so its point
  // nearest to (0, 3) is (4, 3).
  EXPECT_EQ(CommonClass::GetTriggerPosition(collider, {0, 3}), (eng::Vec2{4, 3}));
  CommonClass::ApplyDamage(kFive, 3, {0, 3}, collider);
  EXPECT_EQ(enemy.health->hp, 45);
  EXPECT_EQ(enemy.log->pushes, (std::vector<eng::Vec2>{{3, 0}}));
}

TEST_F(ApplyDamageTest, ACastHitGoesToTheBodysObjectAndEachEntryCounts) {
  // The enemy's collider sits on a child; the body is on the enemy itself.
  Target enemy = target("Enemy", {6, 0});
  // Without gravity the body stays at y = 0 through the step, which keeps the ray and the push
  // exactly horizontal.
  enemy.object->addComponent<eng::Rigidbody>()->setGravityScale(0);
  eng::GameObject* part = engine().createObject("part", enemy.object);
  box(*part, {2, 2});
  game.step();
  const auto hit = game.app().physics().raycast({0, 0}, {1, 0}, 20, eng::kAllLayers);
  ASSERT_TRUE(hit.has_value());
  // Makes sure the ray met the child's collider. Only then do the checks below show that a hit
  // passes from the part to the object with the body.
  ASSERT_EQ(&hit->collider->gameObject(), part);

  CommonClass::ApplyDamage(kFive, 1, {0, 0}, *hit);
  EXPECT_EQ(enemy.health->hp, 45);
  EXPECT_EQ(enemy.log->pushes, (std::vector<eng::Vec2>{{1, 0}}));

  const std::vector<eng::RaycastHit> twice{*hit, *hit};
  CommonClass::ApplyDamage(kFive, 1, {0, 0}, twice);
  EXPECT_EQ(enemy.health->hp, 35) << "an object listed twice is hit twice";
  CommonClass::ApplyDamage(kFive, 1, {0, 0}, std::vector<eng::RaycastHit>{});
  // One push from the single hit and two from the list; the empty list adds none.
  EXPECT_EQ(enemy.log->pushes.size(), 3u);
}

TEST_F(ApplyDamageTest, AHitOnAChildColliderLandsOnItsCharacterHoweverItWasFound) {
  Target enemy = target("Enemy", {6, 0});
  enemy.object->addComponent<eng::Rigidbody>()->setGravityScale(0);
  eng::GameObject* part = engine().createObject("part", enemy.object);
  auto* partLog = part->addComponent<HitLog>();
  eng::Collider& collider = *box(*part, {2, 2});
  game.step();
  eng::RaycastHit cast;
  // Only the collider is filled in, so the character has to be found from it alone.
  cast.collider = &collider;
  eng::Collision contact;  // as the engine reports it: the other collider and that collider's object
  contact.collider = &collider;
  contact.gameObject = part;
  contact.points = {eng::Vec2{5, 0}};
  contact.pointCount = 1;
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"cast hit", [&] { CommonClass::ApplyDamage(kFive, 1, {0, 0}, cast); }},
      {"trigger contact", [&] { CommonClass::ApplyDamage(kFive, 1, {0, 0}, collider); }},
      {"collision", [&] { CommonClass::ApplyDamage(kFive, 1, {0, 0}, contact); }},
  };
  // Holds the expected health across the loop, because the three ways hit the same enemy one after
  // another.
  int hp = enemy.health->hp;
  for (const auto& [way, hit] : ways) {
    hit();
    // The expectation is lowered by 5 before it is compared: 45, 40, then 35. A way that missed or
    // hit twice fails under its own name.
    EXPECT_EQ(enemy.health->hp, hp -= 5) << way;
  }
  EXPECT_EQ(enemy.log->pushes.size(), 3u);
  EXPECT_TRUE(partLog->pushes.empty());
}

TEST_F(ApplyDamageTest, AStrikeOnThePlayerSideHitsTheKnightOnce) {
  eng::GameObject* knight = engine().instantiate("Player", {0, 0});
  ASSERT_NE(knight, nullptr);
  game.step(2);
  // A cast of distance 0 tests the circle where it stands, and the mask limits it to the Player
  // layer.
  const auto hits = game.app().physics().circleCastAll(knight->position(), 1.5f, {1, 0}, 0,
                                                       eng::layerBit(game::Layers::Player));
  // Entries are not merged by ApplyDamage, so a second collider of the knight on this layer would
  // double the damage of one strike.
  ASSERT_EQ(hits.size(), 1u) << "the feet sensor is not on the player's side";
  const int hp = PlayerHealth_Status::Hp();
  CommonClass::ApplyDamage(kFive, 1, {2, 0}, hits);
  EXPECT_EQ(PlayerHealth_Status::Hp(), hp - 5);
  auto* feet = knight->findChild("Feet")->getComponent<eng::Collider>();
  EXPECT_FALSE(game.app().physics().layersCollide(feet->gameObject().layer(), game::Layers::EnemyBullet))
      << "enemy shots meet the knight's body only";
}

TEST_F(ApplyDamageTest, ACollisionIsHitAtItsFirstContactPoint) {
  Target player = target("Player", {0, 0});
  eng::Collision contact;
  contact.collider = box(*player.object, {1, 1});
  contact.gameObject = player.object;
  // The second point is there to be ignored. From (-1, 0) the first lies straight up, giving (0,
  // 4) at force 4; (5, 5) would give a slanted push.
  contact.points = {eng::Vec2{-1, 2}, eng::Vec2{5, 5}};
  contact.pointCount = 2;
  CommonClass::ApplyDamage(kFive, 4, {-1, 0}, contact);
  EXPECT_EQ(PlayerHealth_Status::Hp(), 95);
  EXPECT_EQ(player.log->pushes, (std::vector<eng::Vec2>{{0, 4}}));
}

// Heals through the interface: an enemy heals only below full health and shows what was asked;
// the player's heal goes to the health record.
TEST_F(ApplyDamageTest, HealsThroughTheDamageableInterface) {
  Target enemy = target("Enemy", {1, 0});
  game::Damageable& enemyHealth = *enemy.health;
  enemyHealth.Heal(50);
  EXPECT_EQ(enemyHealth.GetHP(), 50);
  EXPECT_TRUE(numbers().empty()) << "nothing happens at full health";
  enemy.health->hp = 40;
  enemyHealth.Heal(50);
  // 40 + 50 is cut to the maximum of 50.
  EXPECT_EQ(enemyHealth.GetHP(), 50);
  ASSERT_EQ(numbers().size(), 1u);
  EXPECT_EQ(numbers()[0]->color, EnemyHealth::healed);

  Target player = target("Player", {0, 0});
  // Starts below the maximum of 100 so that the whole heal of 15 fits: 60 + 15 = 75.
  PlayerHealth_Status::Hp(60);
  game::Damageable& playerHealth = *player.object->getComponent<game::PlayerHealth>();
  playerHealth.Heal(15);
  EXPECT_EQ(playerHealth.GetHP(), 75);
  EXPECT_EQ(playerHealth.GetMax(), 100);
}

}  // namespace
