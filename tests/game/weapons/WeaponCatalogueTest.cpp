// The weapon catalogue as the game ships it: every kind of the database "Weapons" is one name for
// its data, its template and its pickups, loads without a word, and is a working melee weapon; the
// gift list and the stages' placed pickups name catalogued kinds only; and each kind, taken from a
// pickup by the knight in the play scene, hurts an enemy beside him within a few intervals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/data/AssetLibrary.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/EnemyHealth.h"
#include "game/core/RunFlow.h"
#include "game/core/Vocabulary.h"
#include "game/flow/StageData.h"
#include "game/weapons/Axe.h"
#include "game/weapons/Blow.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/GifttheWeapon.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Shield.h"
#include "game/weapons/Sword.h"
#include "game/weapons/Unit.h"
#include "tests/support/ProblemLog.h"
#include "tests/support/TestGame.h"

namespace {

using eng::Vec2;
using game::AssetRef;

constexpr const char* kDatabase = "Weapons";

/// What one weapon template holds, read from an instance of it.
struct Sheet {
  std::string name;
  int weaponComponents = 0;  // Sword, Axe, Blow and Shield components in the whole tree
  std::string kind;
  game::IntMinMax damage;
  float rate = 0;   // seconds between strikes or damage ticks
  float reach = 0;  // a sword's or axe's distance, a shield's radius; a blow reaches what it touches
  bool rightOnly = false;
};

/// Reads the single weapon component of the instance (the last one found when there are more).
Sheet read(const eng::GameObject& weapon) {
  Sheet sheet;
  sheet.name = weapon.name();
  auto take = [&](const char* kind, const game::IntMinMax& damage, float rate, float reach) {
    ++sheet.weaponComponents;
    sheet.kind = kind;
    sheet.damage = damage;
    sheet.rate = rate;
    sheet.reach = reach;
  };
  for (const game::Sword* w : weapon.getComponentsInChildren<game::Sword>(true)) {
    take("Sword", w->damage, w->rate, static_cast<float>(w->distance));
    sheet.rightOnly = w->RightOnly;
  }
  for (const game::Axe* w : weapon.getComponentsInChildren<game::Axe>(true))
    take("Axe", w->damage, w->rate, static_cast<float>(w->distance));
  for (const game::Blow* w : weapon.getComponentsInChildren<game::Blow>(true)) take("Blow", w->damage, w->rate, 0);
  for (const game::Shield* w : weapon.getComponentsInChildren<game::Shield>(true))
    take("Shield", w->damage, w->rate, w->radius);
  return sheet;
}

/// What only some kinds need to work: an axe's spins, a blow's own touching body, a shield's ring,
/// flash and sounds.
void expectKindParts(const eng::GameObject& weapon, const Sheet& sheet, const eng::SpriteLibrary& sprites) {
  if (const auto* axe = weapon.getComponent<game::Axe>()) {
    EXPECT_GE(axe->raw, 1) << "spins in one attack";
  }
  if (weapon.getComponent<game::Blow>()) {
    // Without a body of its own the collider would join the carrier's body.
    const auto* body = weapon.getComponent<eng::Rigidbody>();
    ASSERT_NE(body, nullptr) << "a blow touches through a body of its own";
    EXPECT_EQ(body->bodyType(), eng::BodyType::Kinematic) << "carried by the unit, not pushed about";
    const auto* collider = weapon.getComponent<eng::Collider>();
    ASSERT_NE(collider, nullptr) << "a blow hurts what touches its collider";
    EXPECT_TRUE(collider->isTrigger()) << "it passes through what it hits";
  }
  if (const auto* shield = weapon.getComponent<game::Shield>()) {
    ASSERT_TRUE(shield->projectile) << "the ring";
    EXPECT_EQ(shield->projectile->parent(), &weapon);
    EXPECT_FALSE(shield->projectile->activeSelf()) << "the ring shows only while open";
    EXPECT_TRUE(sprites.contains(shield->CutEffect)) << shield->CutEffect;
    EXPECT_TRUE(shield->beginsound && shield->cutsound);
    EXPECT_GT(shield->duration, 0);
    EXPECT_GT(shield->time, 0);
  }
  EXPECT_GE(sheet.damage.min, 1);
  EXPECT_LE(sheet.damage.min, sheet.damage.max);
  EXPECT_GT(sheet.rate, 0);
  if (sheet.kind != "Blow") {
    EXPECT_GT(sheet.reach, 0);
  }
}

/// The stage manager's movement range, open wide, for stages built without one.
struct OpenRange : eng::Component, game::RunFlow {
  void Dead() override {}
  void Clear() override {}
  Vec2 GetMin() const override { return {-1e4f, -1e4f}; }
  Vec2 GetMax() const override { return {1e4f, 1e4f}; }
};

class WeaponCatalogueTest : public ::testing::Test {
 protected:
  const eng::AssetLibrary& assets() { return *game.engine().get<eng::AssetLibrary>(); }
  const game::WeaponDataBase* database() { return AssetRef<game::WeaponDataBase>::find(&assets(), kDatabase); }

  std::set<std::string> catalogued() {
    std::set<std::string> names;
    if (const game::WeaponDataBase* weapons = database())
      for (const auto& entry : weapons->Weapon) names.insert(entry.name());
    return names;
  }

  /// The sheet of every catalogued weapon, by name, read from a short-lived instance.
  std::map<std::string, Sheet> sheets() {
    std::map<std::string, Sheet> out;
    for (const std::string& name : catalogued()) {
      eng::GameObject* weapon = game.engine().instantiate(name, {0, 0});
      if (weapon == nullptr) continue;
      out[name] = read(*weapon);
      game.engine().destroy(weapon);
    }
    game.step();
    return out;
  }

  eng::testing::TestGame game;
};

TEST_F(WeaponCatalogueTest, EveryWeaponOfTheDatabaseIsOneNameForItsDataTemplateAndIconAndLoadsCleanly) {
  eng::testing::ProblemLog log;
  const game::WeaponDataBase* weapons = database();
  ASSERT_NE(weapons, nullptr);
  std::set<std::string> listed;
  for (const auto& entry : weapons->Weapon) listed.insert(entry.name());
  std::set<std::string> assetsOfTheKind;
  for (const eng::Value* asset : assets().all(game::WeaponData::kKind)) assetsOfTheKind.insert(asset->find("name")->asString());
  EXPECT_EQ(listed, assetsOfTheKind) << "a weapon kind the database leaves out can never be had";
  EXPECT_EQ(listed.size(), weapons->Weapon.size()) << "a kind listed twice";

  const eng::SpriteLibrary& sprites = game.app().renderer().sprites();
  std::map<std::string, std::string> english, japanese;  // name shown -> weapon
  for (const auto& entry : weapons->Weapon) {
    SCOPED_TRACE(entry.name());
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Prefab, entry.name()) << "the template is named as the weapon";
    EXPECT_TRUE(sprites.contains(entry->sprite)) << "icon " << entry->sprite;
    EXPECT_FALSE(entry->Name.en.empty());
    EXPECT_FALSE(entry->Name.jp.empty());
    EXPECT_TRUE(english.emplace(entry->Name.en, entry.name()).second) << "English name shared: " << entry->Name.en;
    EXPECT_TRUE(japanese.emplace(entry->Name.jp, entry.name()).second) << "Japanese name shared: " << entry->Name.jp;

    ASSERT_TRUE(game.engine().hasTemplate(entry->Prefab));
    eng::GameObject* weapon = game.engine().instantiate(entry->Prefab, {0, 0});
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->name(), entry.name());
    EXPECT_EQ(weapon->layer(), game::Layers::Player);
    const auto* look = weapon->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(look, nullptr) << "the weapon's own sprite renderer";
    EXPECT_TRUE(sprites.contains(look->spriteName())) << look->spriteName();
    const Sheet sheet = read(*weapon);
    EXPECT_EQ(sheet.weaponComponents, 1);
    expectKindParts(*weapon, sheet, sprites);
    game.engine().destroy(weapon);
    game.step();
  }
  EXPECT_EQ(log.first(), "");
}

TEST_F(WeaponCatalogueTest, TheCatalogueHasTenKindsOrMoreOfEveryMeleeFamilyAndElementWithTheRenamedKnife) {
  const std::map<std::string, Sheet> all = sheets();
  EXPECT_GE(all.size(), 10u);
  EXPECT_EQ(all.count("Electric Knife"), 1u) << "old saves' \"Lightning Knife\" is renamed to it";
  std::map<std::string, int> kinds;
  std::set<game::Element::Type> elements;
  for (const auto& [name, sheet] : all) {
    ++kinds[sheet.kind == "Sword" && sheet.rightOnly ? "RightOnly sword" : sheet.kind];
    elements.insert(sheet.damage.element);
  }
  for (const char* kind : {"Sword", "RightOnly sword", "Axe", "Blow", "Shield"}) EXPECT_GE(kinds[kind], 1) << kind;
  EXPECT_EQ(elements.size(), 6u) << "every element, and none, on some weapon";
}

// Against the weakest enemy at the lowest roll, so a starter never needs more than a few strikes.
TEST_F(WeaponCatalogueTest, TheGiftListNamesAFewCataloguedStartersThatKillAGreenSlimeInAFewHits) {
  game.openScene("inGame");
  const auto* gift = game.engine().findObjectOfType<game::GifttheWeapon>();
  ASSERT_NE(gift, nullptr);
  EXPECT_GE(gift->weaponList.size(), 3u);
  EXPECT_LE(gift->weaponList.size(), 4u);
  eng::GameObject* slime = game.engine().instantiate("GreenSlime", {0, 0});
  ASSERT_NE(slime, nullptr);
  const game::EnemyHealth& health = *slime->getComponent<game::EnemyHealth>();
  const std::map<std::string, Sheet> all = sheets();
  for (const std::string& name : gift->weaponList) {
    SCOPED_TRACE(name);
    ASSERT_EQ(all.count(name), 1u) << "not catalogued";
    const game::IntMinMax& damage = all.at(name).damage;
    const int lowest = game::Element::Apply(game.engine().random(), {damage.min, damage.min, damage.element}, health.resistance);
    ASSERT_GT(lowest, 0);
    EXPECT_LE((health.max + lowest - 1) / lowest, 6) << "hits to kill at the lowest roll";
  }
}

// Built without a player, so the pickups fall where they were put; each must come to rest on a
// floor inside the movement range, where the knight can walk or jump to it.
TEST_F(WeaponCatalogueTest, EveryPlayLayoutPlacesTwoOrThreeCataloguedPickupsOnAFloorAndTheHubNone) {
  eng::Engine& engine = game.engine();
  eng::GameObject* services = engine.createObject("Services");
  services->addComponent<OpenRange>();
  services->addComponent<game::InventoryManager>()->weaponDatabase = AssetRef<game::WeaponDataBase>(&assets(), kDatabase);
  const std::set<std::string> known = catalogued();
  const eng::PhysicsWorld& physics = *engine.get<eng::PhysicsWorld>();
  constexpr std::uint32_t kFloor = 1u << game::Layers::Ground | 1u << game::Layers::OneWay;
  for (const char* list : {"Play", "Hub"}) {
    const game::Stages* stages = AssetRef<game::Stages>::find(&assets(), list);
    ASSERT_NE(stages, nullptr);
    const bool play = std::string(list) == "Play";
    for (const game::StageData* stage : stages->data)
      for (const game::StageData::Pattern& layout : stage->pattern) {
        SCOPED_TRACE(layout.stage);
        eng::GameObject* built = engine.instantiate(layout.stage);
        ASSERT_NE(built, nullptr);
        game.stepSeconds(2);
        const std::vector<game::DroppedItem*> pickups = built->getComponentsInChildren<game::DroppedItem>(true);
        EXPECT_GE(pickups.size(), play ? 2u : 0u);
        EXPECT_LE(pickups.size(), play ? 3u : 0u);
        for (const game::DroppedItem* pickup : pickups) {
          const Vec2 at = pickup->gameObject().position();
          SCOPED_TRACE(pickup->Name + " near x " + std::to_string(at.x));
          EXPECT_EQ(known.count(pickup->Name), 1u) << "not catalogued";
          EXPECT_TRUE(pickup->Placed_Weapon) << "takeable from the first frame";
          EXPECT_TRUE(at.x >= layout.min.x && at.x <= layout.max.x && at.y >= layout.min.y && at.y <= layout.max.y);
          const auto below = physics.raycast(at, {0, -1}, 1, kFloor);
          EXPECT_TRUE(below.has_value()) << "resting on a floor";
        }
        engine.destroy(built);
        game.step();
      }
  }
}

// The whole road of a weapon: a placed pickup at the knight's feet in the play scene, taken into
// his unit, fighting from the knight's side and hurting the enemy beside him.
TEST(WeaponCataloguePlayTest, EveryWeaponTakenInThePlaySceneHurtsAnEnemyBesideTheKnightWithinAFewIntervals) {
  std::set<std::string> names;
  std::map<std::string, Sheet> all;
  {
    eng::testing::TestGame reader;
    for (const auto& entry : AssetRef<game::WeaponDataBase>::find(reader.engine().get<eng::AssetLibrary>(), kDatabase)->Weapon)
      names.insert(entry.name());
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    eng::testing::TestGame game({.scene = "inGame"});
    eng::Engine& engine = game.engine();
    engine.findObjectOfType<game::GifttheWeapon>()->weaponList.clear();  // only the weapon under test
    game.stepSeconds(3);  // the first stage is in and faded in
    engine.forEachWithTag(game::Tags::Enemy, [&](eng::GameObject& enemy) { engine.destroy(&enemy); });
    eng::GameObject* player = engine.findWithTag(game::Tags::Player);
    ASSERT_NE(player, nullptr);
    engine.instantiate("DroppedItem", player->position())->getComponent<game::DroppedItem>()->SetWeapon(name, true);
    const game::Unit& unit = *player->findChild("Unit")->getComponent<game::Unit>();
    ASSERT_TRUE(game.stepUntil([&] { return unit.Weapons.size() == 1; }, 30)) << "the knight takes the pickup";
    const Sheet sheet = read(*unit.Weapons[0]);
    EXPECT_EQ(unit.Weapons[0]->layer(), game::Layers::Player);

    eng::GameObject* enemy = engine.instantiate("StoneBeetle", player->position() + Vec2{2.5f, 0.5f});
    ASSERT_NE(enemy, nullptr);
    const game::EnemyHealth& health = *enemy->getComponent<game::EnemyHealth>();
    const double limit = 3 * sheet.rate + (sheet.kind == "Blow" ? 12 : 2);  // the orbit may first have to bring it within reach
    ASSERT_TRUE(game.stepUntil([&] { return health.GetHP() < health.max; }, static_cast<int>(limit * 60)))
        << "not hurt within " << limit << " s";
    // One strike or tick lands per frame at most: the first loss is one roll against the beetle.
    auto roll = [&](int value) {
      return game::Element::Apply(engine.random(), {value, value, sheet.damage.element}, health.resistance);
    };
    const int lost = health.max - health.GetHP();
    EXPECT_GE(lost, roll(sheet.damage.min));
    EXPECT_LE(lost, roll(sheet.damage.max));
  }
}

}  // namespace
