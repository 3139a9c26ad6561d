// The weapon catalogue as the game ships it: every kind of the database "Weapons" is one name for
// its data, its template and its pickups, loads without a word, and is a working melee or ranged
// weapon; every shot a bow or gun fires is a short-lived trigger with one launch and one turning
// rule, and lobbed shots come down on their aim; the gift list and the stages' placed pickups
// name catalogued kinds only; and each kind, taken from a pickup by the knight in the play
// scene, hurts an enemy beside him (melee) or some way off (ranged) within a few intervals; and
// every additional effect is carried by some catalogued weapon or the shot it fires.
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
#include "game/combat/SetPoison.h"
#include "game/core/RunFlow.h"
#include "game/core/Vocabulary.h"
#include "game/enemies/Walker.h"
#include "game/flow/StageData.h"
#include "game/player/PlayerHealth.h"
#include "game/weapons/Axe.h"
#include "game/weapons/Blow.h"
#include "game/weapons/Bow.h"
#include "game/weapons/DestroybyTime.h"
#include "game/weapons/DroppedItem.h"
#include "game/weapons/FallingShot.h"
#include "game/weapons/GifttheWeapon.h"
#include "game/weapons/Gun.h"
#include "game/weapons/InventoryManager.h"
#include "game/weapons/Projectile.h"
#include "game/weapons/Shield.h"
#include "game/weapons/ShotRotation.h"
#include "game/weapons/Shots.h"
#include "game/weapons/StickByHit.h"
#include "game/weapons/StraightShot.h"
#include "game/weapons/Sword.h"
#include "game/weapons/Unit.h"
#include "game/weapons/UseGravityShot.h"
#include "game/weapons/effects/ChainLightning.h"
#include "game/weapons/effects/CircleEffects.h"
#include "game/weapons/effects/EffectShooters.h"
#include "game/weapons/effects/Spawns.h"
#include "game/weapons/effects/Triggers.h"
#include "tests/support/ProblemLog.h"
#include "tests/support/TestGame.h"

namespace {

using eng::Vec2;
using game::AssetRef;

constexpr const char* kDatabase = "Weapons";

/// What one weapon template holds, read from an instance of it.
struct Sheet {
  std::string name;
  int weaponComponents = 0;  // Sword, Axe, Blow, Shield, Bow and Gun components in the whole tree
  std::string kind;
  game::IntMinMax damage;  // a ranged weapon's: one shot's
  float rate = 0;   // seconds between strikes, damage ticks or volleys
  float reach = 0;  // a sword's, axe's, bow's or gun's distance, a shield's radius; a blow reaches what it touches
  bool rightOnly = false;
  // Ranged weapons only.
  std::string projectile;
  int line = 1;  // shots per volley
  int raw = 1;   // volleys per burst
  bool parallel = false;
  int angle = 0;  // a bow's lob, degrees
  // The effects on the weapon and on the shots it fires (a bow's, a gun's or an effect's own).
  std::set<std::string> effects;
  std::vector<game::IntMinMax> blasts;  // effect damage that may land in the same frame as a hit
  std::set<std::string> marks;  // the templates its effects make, "Ally" for a summoned creature
  bool ranged() const { return kind == "Bow" || kind == "Gun"; }
};

/// The damage of one shot of the template, read from a short-lived instance; 0-0 when it is none.
game::IntMinMax shotDamage(eng::Engine& engine, const std::string& projectile) {
  game::IntMinMax damage{0, 0, game::Element::Type::None};
  if (eng::GameObject* shot = engine.instantiate(projectile, {0, -1000})) {
    if (const auto* p = shot->getComponent<game::Projectile>()) damage = p->damage;
    engine.destroy(shot);
  }
  return damage;
}

/// Adds the additional effects the object carries to the sheet; the names of the templates its
/// effects fire go to `shots`.
void readEffects(const eng::GameObject& object, Sheet& sheet, std::vector<std::string>& shots) {
  auto note = [&](const char* name, const auto* effect) {
    if (effect != nullptr) sheet.effects.insert(name);
    return effect;
  };
  note("AdditionalByTime", object.getComponent<game::AdditionalByTime>());
  note("CounterwithAdditional", object.getComponent<game::CounterwithAdditional>());
  note("SetPoison", object.getComponent<game::SetPoison>());
  note("SetPoison_Additional", object.getComponent<game::SetPoison_Additional>());
  if (const auto* e = note("InstantiateByAdditional", object.getComponent<game::InstantiateByAdditional>()))
    sheet.marks.insert(e->prefab);
  if (note("SummonAllies", object.getComponent<game::SummonAllies>())) sheet.marks.insert(std::string(game::Tags::Ally));
  auto blast = [&](const char* name, const game::CircleEffect* e) {
    if (note(name, e) == nullptr) return;
    sheet.blasts.push_back(e->damage);
    if (!e->prefab.empty()) sheet.marks.insert(e->prefab);
  };
  blast("Boom", object.getComponent<game::Boom>());
  blast("ExplosionByAdditional", object.getComponent<game::ExplosionByAdditional>());
  blast("DamageInDistance", object.getComponent<game::DamageInDistance>());
  if (const auto* e = note("ChainLightning", object.getComponent<game::ChainLightning>())) {
    sheet.blasts.push_back({e->damage.min, e->damage.max, game::Element::Type::Electric});  // always electric
    sheet.marks.insert(e->effect);
  }
  if (const auto* e = note("ShootProjectileAround", object.getComponent<game::ShootProjectileAround>()))
    shots.push_back(e->projectile), sheet.marks.insert(e->projectile);
  if (const auto* e = note("ShootToTarget", object.getComponent<game::ShootToTarget>()))
    shots.push_back(e->projectile), sheet.marks.insert(e->projectile);
}

/// The effects of the weapon and, one level deep, of every shot it or its effects fire.
void readAllEffects(eng::Engine& engine, const eng::GameObject& weapon, Sheet& sheet) {
  std::vector<std::string> shots;
  if (!sheet.projectile.empty()) shots.push_back(sheet.projectile);
  readEffects(weapon, sheet, shots);
  for (const std::string& name : shots) {
    eng::GameObject* shot = engine.instantiate(name, {0, -1000});
    if (shot == nullptr) continue;
    std::vector<std::string> further;
    readEffects(*shot, sheet, further);
    engine.destroy(shot);
  }
}

/// Reads the single weapon component of the instance (the last one found when there are more).
Sheet read(eng::Engine& engine, const eng::GameObject& weapon) {
  Sheet sheet;
  sheet.name = weapon.name();
  auto take = [&](const char* kind, const game::IntMinMax& damage, float rate, float reach) {
    ++sheet.weaponComponents;
    sheet.kind = kind;
    sheet.damage = damage;
    sheet.rate = rate;
    sheet.reach = reach;
  };
  auto shoot = [&](const char* kind, const game::RangedWeapon& w) {
    take(kind, shotDamage(engine, w.projectile), w.rate, static_cast<float>(w.distance));
    sheet.projectile = w.projectile;
    sheet.line = w.line;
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
  for (const game::Bow* w : weapon.getComponentsInChildren<game::Bow>(true)) {
    shoot("Bow", *w);
    sheet.angle = w->angle;
  }
  for (const game::Gun* w : weapon.getComponentsInChildren<game::Gun>(true)) {
    shoot("Gun", *w);
    sheet.raw = w->raw;
    sheet.parallel = w->lineDif != eng::Vec2{};
  }
  readAllEffects(engine, weapon, sheet);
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
  if (const auto* gun = weapon.getComponent<game::Gun>()) {
    EXPECT_GE(gun->raw, 1) << "volleys in one burst";
    EXPECT_GT(gun->rawTime, 0);
  }
  if (const auto* shooter = weapon.getComponent<game::RangedWeapon>()) {
    EXPECT_GE(shooter->line, 1) << "shots in one volley";
    EXPECT_TRUE(shooter->sound) << "a firing sound";
  }
  EXPECT_GE(sheet.damage.min, 1);
  EXPECT_LE(sheet.damage.min, sheet.damage.max);
  EXPECT_GT(sheet.rate, 0);
  if (sheet.kind != "Blow") {
    EXPECT_GT(sheet.reach, 0);
  }
}

/// How a shot template moves and turns, read from an instance of it.
struct ShotSheet {
  int launches = 0;  // StraightShot, useGravityShot and FallingShot components
  int turns = 0;     // SpinRot, ForwardRot and NoRot components
  bool homes = false, speedsUp = false, lobbed = false, falls = false;
};

ShotSheet readShot(const eng::GameObject& shot) {
  ShotSheet sheet;
  if (const auto* straight = shot.getComponent<game::StraightShot>()) {
    ++sheet.launches;
    sheet.homes = straight->FollowPower > 0;
    sheet.speedsUp = straight->thrust > 0;
  }
  if (shot.getComponent<game::useGravityShot>()) ++sheet.launches, sheet.lobbed = true;
  if (shot.getComponent<game::FallingShot>()) ++sheet.launches, sheet.falls = true;
  sheet.turns = (shot.getComponent<game::SpinRot>() ? 1 : 0) + (shot.getComponent<game::ForwardRot>() ? 1 : 0) +
                (shot.getComponent<game::NoRot>() ? 1 : 0);
  return sheet;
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
      out[name] = read(game.engine(), *weapon);
      game.engine().destroy(weapon);
    }
    game.step();
    return out;
  }

  /// The projectile templates the catalogue's bows and guns fire, each once.
  std::set<std::string> shotTemplates() {
    std::set<std::string> names;
    for (const auto& [name, sheet] : sheets())
      if (sheet.ranged()) names.insert(sheet.projectile);
    return names;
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
    const Sheet sheet = read(game.engine(), *weapon);
    EXPECT_EQ(sheet.weaponComponents, 1);
    expectKindParts(*weapon, sheet, sprites);
    game.engine().destroy(weapon);
    game.step();
  }
  EXPECT_EQ(log.first(), "");
}

TEST_F(WeaponCatalogueTest, TheCatalogueHasTwentyKindsOrMoreOfEveryFamilySpreadShotAndElementWithTheRenamedKinds) {
  const std::map<std::string, Sheet> all = sheets();
  EXPECT_GE(all.size(), 20u);
  // Old saves' "Lightning Knife", "Lightning Bow" and "Botfly Ring" are renamed to them.
  ASSERT_EQ(all.count("Electric Knife"), 1u);
  ASSERT_EQ(all.count("Electric Bow"), 1u);
  ASSERT_EQ(all.count("Botfly's Hope"), 1u);
  EXPECT_EQ(all.at("Electric Bow").kind, "Bow");
  EXPECT_EQ(all.at("Electric Bow").damage.element, game::Element::Type::Electric);
  EXPECT_EQ(all.at("Botfly's Hope").kind, "Gun");

  std::map<std::string, int> kinds;
  std::set<game::Element::Type> elements;
  for (const auto& [name, sheet] : all) {
    ++kinds[sheet.kind == "Sword" && sheet.rightOnly ? "RightOnly sword" : sheet.kind];
    if (sheet.kind == "Bow") ++kinds["Bow of " + std::to_string(sheet.line)];
    if (sheet.kind == "Gun" && sheet.line > 1) ++kinds[sheet.parallel ? "Gun in lines" : "Gun in a fan"];
    if (sheet.kind == "Gun" && sheet.raw > 1) ++kinds["Gun in bursts"];
    elements.insert(sheet.damage.element);
  }
  for (const char* kind : {"Sword", "RightOnly sword", "Axe", "Blow", "Shield", "Bow", "Gun", "Bow of 1", "Bow of 3",
                           "Bow of 5", "Gun in a fan", "Gun in lines", "Gun in bursts"})
    EXPECT_GE(kinds[kind], 1) << kind;
  EXPECT_EQ(elements.size(), 6u) << "every element, and none, on some weapon";

  std::map<std::string, int> shots;
  for (const std::string& name : shotTemplates()) {
    eng::GameObject* shot = game.engine().instantiate(name, {0, -1000});
    ASSERT_NE(shot, nullptr) << name;
    const game::Projectile& p = *shot->getComponent<game::Projectile>();
    const ShotSheet motion = readShot(*shot);
    shots["bouncing"] += p.bounces != 0 && p.bouncePower > -1;
    shots["sticking"] += p.stick;
    shots["ignoring scenery"] += p.ignoreObject;
    shots["homing"] += motion.homes;
    shots["speeding up"] += motion.speedsUp;
    shots["lobbed"] += motion.lobbed;
    shots["falling"] += motion.falls;
    game.engine().destroy(shot);
  }
  for (const char* kind : {"bouncing", "sticking", "ignoring scenery", "homing", "speeding up", "lobbed", "falling"})
    EXPECT_GE(shots[kind], 1) << kind;
  eng::GameObject* fly = game.engine().instantiate(all.at("Botfly's Hope").projectile, {0, -1000});
  ASSERT_NE(fly, nullptr);
  EXPECT_TRUE(readShot(*fly).homes) << "the botfly's hope fires homing shots";
  game.engine().destroy(fly);
}

TEST_F(WeaponCatalogueTest, EveryAdditionalEffectIsCarriedBySomeCataloguedWeaponOrItsShots) {
  eng::testing::ProblemLog log;
  const std::map<std::string, Sheet> all = sheets();
  EXPECT_GE(all.size(), 28u);
  std::set<std::string> carried;
  for (const auto& [name, sheet] : all) carried.insert(sheet.effects.begin(), sheet.effects.end());
  for (const char* effect : {"AdditionalByTime", "CounterwithAdditional", "Boom", "ExplosionByAdditional", "DamageInDistance",
                             "ChainLightning", "InstantiateByAdditional", "ShootProjectileAround", "ShootToTarget",
                             "SummonAllies", "SetPoison", "SetPoison_Additional"})
    EXPECT_EQ(carried.count(effect), 1u) << effect;
  EXPECT_EQ(log.first(), "") << "every template an effect fires exists";
}

// A Projectile adds a DestroybyTime of 10 s where a template has none: a lifetime of the template's
// own is one it chose. A sticking shot's lodged template carries what ticks in the victim.
TEST_F(WeaponCatalogueTest, EveryShotABowOrGunFiresIsAShortLivedTriggerWithOneLaunchAndOneTurningRule) {
  eng::testing::ProblemLog log;
  const eng::SpriteLibrary& sprites = game.app().renderer().sprites();
  const std::set<std::string> names = shotTemplates();
  EXPECT_GE(names.size(), 6u);
  // A bow turns toward, and checks its muzzle along, the lob at its own angle: its arrows leave at that angle.
  for (const auto& [name, sheet] : sheets()) {
    if (sheet.kind != "Bow") continue;
    eng::GameObject* arrow = game.engine().instantiate(sheet.projectile, {0, -1000});
    ASSERT_NE(arrow, nullptr) << name;
    if (const auto* lob = arrow->getComponent<game::useGravityShot>()) {
      EXPECT_EQ(lob->angle, sheet.angle) << name;
    }
    game.engine().destroy(arrow);
  }
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(game.engine().hasTemplate(name));
    eng::GameObject* shot = game.engine().instantiate(name, {0, -1000});
    ASSERT_NE(shot, nullptr);
    const auto* projectile = shot->getComponent<game::Projectile>();
    ASSERT_NE(projectile, nullptr);
    const auto* life = shot->getComponent<game::DestroybyTime>();
    ASSERT_NE(life, nullptr);
    EXPECT_GT(life->lifetime, 0);
    EXPECT_LE(life->lifetime, 5) << "its own lifetime, a few seconds";
    const ShotSheet motion = readShot(*shot);
    EXPECT_EQ(motion.launches, 1) << "one of StraightShot, useGravityShot, FallingShot";
    EXPECT_EQ(motion.turns, 1) << "one of SpinRot, ForwardRot, NoRot";

    const eng::Rigidbody* body = projectile->rigidbody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), eng::BodyType::Dynamic);
    EXPECT_TRUE(body->isHandMoved()) << "all its colliders are triggers, so the world moves it as a shot";
    EXPECT_EQ(body->gravityScale(), motion.lobbed ? 1.0f : 0.0f) << "only a lob falls under gravity";
    const std::vector<eng::Collider*> colliders = shot->getComponentsInChildren<eng::Collider>(true);
    EXPECT_FALSE(colliders.empty());
    for (const eng::Collider* collider : colliders) EXPECT_TRUE(collider->isTrigger());

    const auto* look = shot->getComponent<eng::SpriteRenderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_TRUE(sprites.contains(look->spriteName())) << look->spriteName();
    EXPECT_EQ(life->spRen.get(), look) << "the sprite fades at the end";
    EXPECT_GE(projectile->damage.min, 1);
    EXPECT_LE(projectile->damage.min, projectile->damage.max);
    if (projectile->stick) {
      ASSERT_TRUE(game.engine().hasTemplate(projectile->stickPrefab)) << projectile->stickPrefab;
      eng::GameObject* lodged = game.engine().instantiate(projectile->stickPrefab, {0, -1000});
      const auto* ticks = lodged->getComponent<game::StickByHit>();
      ASSERT_NE(ticks, nullptr);
      EXPECT_GE(ticks->Damage.min, 1);
      EXPECT_GT(ticks->Interval, 0);
      EXPECT_GT(ticks->Lifetime, ticks->Interval);
      game.engine().destroy(lodged);
    }
    game.engine().destroy(shot);
    game.step();
  }
  EXPECT_EQ(log.first(), "");
}

// A lob's launch is an impulse, so its template's mass decides its speed: with a tiny trigger
// circle's own mass it would fly some thirty times too fast and far over its aim.
TEST_F(WeaponCatalogueTest, EveryLobbedShotComesDownOnItsAimNearAndFarAboveAndBelow) {
  const eng::Vec2 aims[] = {{4, 0}, {10, 0}, {8, -4}, {7, 3}, {-9, 1}};  // from the shooter
  int lobs = 0;
  for (const std::string& name : shotTemplates()) {
    eng::GameObject* probe = game.engine().instantiate(name, {0, -1000});
    const bool lobbed = readShot(*probe).lobbed;
    game.engine().destroy(probe);
    if (!lobbed) continue;
    ++lobs;
    for (const eng::Vec2 aim : aims) {
      SCOPED_TRACE(name + " aimed at " + std::to_string(aim.x) + ", " + std::to_string(aim.y));
      const eng::Vec2 from{0, 100};
      const game::Projectile* shot = game::FireProjectile(game.engine(), name, from, 0,
                                                          game::BulletSide::Of(game::Layers::Player), 0, from + aim);
      ASSERT_NE(shot, nullptr);
      const eng::ObjectRef flying = shot->gameObject().ref();
      float nearest = aim.length();
      for (int frame = 0; frame < 240 && flying; ++frame) {
        game.step();
        if (flying) nearest = std::min(nearest, eng::Vec2::distance(flying->position(), from + aim));
      }
      EXPECT_LT(nearest, 1.0f) << "it lands within the spread of its aim";
      if (flying) game.engine().destroy(flying.get());
      game.step();
    }
  }
  EXPECT_GE(lobs, 1);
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
TEST_F(WeaponCatalogueTest, EveryPlayLayoutPlacesTwoToSixCataloguedPickupsOnAFloorAndTheHubNone) {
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
        EXPECT_LE(pickups.size(), play ? 6u : 0u);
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

/// Every kind of the database, by name, with its sheet.
std::map<std::string, Sheet> catalogueSheets() {
  eng::testing::TestGame reader;
  std::map<std::string, Sheet> all;
  for (const auto& entry : AssetRef<game::WeaponDataBase>::find(reader.engine().get<eng::AssetLibrary>(), kDatabase)->Weapon)
    if (eng::GameObject* weapon = reader.engine().instantiate(entry.name(), {0, 0}))
      all[entry.name()] = read(reader.engine(), *weapon);
  return all;
}

/// The whole road of a weapon: the play scene's first stage, faded in, with no enemy about; a
/// placed pickup at the knight's feet, taken into his unit, the only weapon he holds, fighting
/// from his side.
void arm(eng::testing::TestGame& game, const std::string& name) {
  eng::Engine& engine = game.engine();
  engine.findObjectOfType<game::GifttheWeapon>()->weaponList.clear();  // only the weapon under test
  game.stepSeconds(3);
  engine.forEachWithTag(game::Tags::Enemy, [&](eng::GameObject& enemy) { engine.destroy(&enemy); });
  eng::GameObject* player = engine.findWithTag(game::Tags::Player);
  ASSERT_NE(player, nullptr);
  engine.instantiate("DroppedItem", player->position())->getComponent<game::DroppedItem>()->SetWeapon(name, true);
  const game::Unit& unit = *player->findChild("Unit")->getComponent<game::Unit>();
  ASSERT_TRUE(game.stepUntil([&] { return unit.Weapons.size() == 1; }, 30)) << "the knight takes the pickup";
  EXPECT_EQ(unit.Weapons[0]->name(), name);
  EXPECT_EQ(unit.Weapons[0]->layer(), game::Layers::Player);
}

/// Steps until the enemy is first hurt, at most `limit` seconds, and checks that loss: at least one
/// lowest roll against it, at most `hits` highest ones landing in that frame.
void expectHurtWithin(eng::testing::TestGame& game, const game::EnemyHealth& health, const Sheet& sheet, double limit,
                      int hits) {
  ASSERT_TRUE(game.stepUntil([&] { return health.GetHP() < health.max; }, static_cast<int>(limit * 60)))
      << "not hurt within " << limit << " s";
  auto roll = [&](int value) {
    return game::Element::Apply(game.engine().random(), {value, value, sheet.damage.element}, health.resistance);
  };
  int most = hits * roll(sheet.damage.max);
  for (const game::IntMinMax& blast : sheet.blasts)
    most += hits * game::Element::Apply(game.engine().random(), {blast.max, blast.max, blast.element}, health.resistance);
  const int lost = health.max - health.GetHP();
  EXPECT_GE(lost, roll(sheet.damage.min));
  EXPECT_LE(lost, most);
}

TEST(WeaponCataloguePlayTest, EveryMeleeWeaponTakenInThePlaySceneHurtsAnEnemyBesideTheKnightWithinAFewIntervals) {
  for (const auto& [name, sheet] : catalogueSheets()) {
    if (sheet.ranged()) continue;
    SCOPED_TRACE(name);
    eng::testing::TestGame game({.scene = "inGame"});
    arm(game, name);
    if (::testing::Test::HasFatalFailure()) return;
    const eng::GameObject& player = *game.engine().findWithTag(game::Tags::Player);
    eng::GameObject* enemy = game.engine().instantiate("StoneBeetle", player.position() + Vec2{2.5f, 0.5f});
    ASSERT_NE(enemy, nullptr);
    // The orbit may first have to bring it within reach. One strike or tick lands per frame at
    // most: the first loss is one roll against the beetle.
    const double limit = 3 * sheet.rate + (sheet.kind == "Blow" ? 12 : 2);
    expectHurtWithin(game, *enemy->getComponent<game::EnemyHealth>(), sheet, limit, 1);
  }
}

/// Seven units to one side of the knight's chest, with nothing solid on the way and a floor
/// below, where a beetle stands within every ranged weapon's reach.
Vec2 clearSide(eng::Engine& engine, const eng::GameObject& player) {
  const eng::PhysicsWorld& physics = *engine.get<eng::PhysicsWorld>();
  const std::uint32_t ground = eng::layerBit(game::Layers::Ground);
  const Vec2 chest = player.position() + Vec2{0, 0.5f};
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 there = chest + Vec2{7 * side, 0};
    if (!physics.raycast(chest, {side, 0}, 7, ground) && physics.raycast(there, {0, -1}, 3, ground)) return there;
  }
  ADD_FAILURE() << "no open floor seven units to either side of the knight";
  return chest;
}

// Held still beyond a melee weapon's reach, the beetle must be hurt by what the weapon fires: a
// volley, or a burst, may land in one frame. A weapon holds fire while its orbit has it under the
// floor, which can take half a turn of the unit (6 s) before its first shot.
TEST(WeaponCataloguePlayTest, EveryRangedWeaponTakenInThePlaySceneHurtsAnEnemySevenUnitsOffWithinAFewIntervals) {
  for (const auto& [name, sheet] : catalogueSheets()) {
    if (!sheet.ranged()) continue;
    SCOPED_TRACE(name);
    eng::testing::TestGame game({.scene = "inGame"});
    arm(game, name);
    if (::testing::Test::HasFatalFailure()) return;
    eng::Engine& engine = game.engine();
    const eng::GameObject& player = *engine.findWithTag(game::Tags::Player);
    eng::GameObject* enemy = engine.instantiate("StoneBeetle", clearSide(engine, player));
    ASSERT_NE(enemy, nullptr);
    enemy->getComponent<game::Walker>()->setEnabled(false);
    const game::EnemyHealth& health = *enemy->getComponent<game::EnemyHealth>();
    expectHurtWithin(game, health, sheet, 3 * sheet.rate + 8, sheet.line * sheet.raw);
  }
}

// Each thing an effect makes (an explosion, a beam, a ring of shots, thrown fangs, a puff, an ally)
// shows in play: the weapon, or the shot it fires, tells its effects, and they work from the
// knight's side against a beetle beside him (a ranged weapon's: seven units off, held still).
// A counter answers blows on the knight: he takes one every second.
TEST(WeaponCataloguePlayTest, EveryEffectOfACataloguedWeaponMakesWhatItShouldInThePlayScene) {
  int checked = 0;
  for (const auto& [name, sheet] : catalogueSheets()) {
    if (sheet.marks.empty()) continue;
    SCOPED_TRACE(name);
    ++checked;
    eng::testing::TestGame game({.scene = "inGame"});
    arm(game, name);
    if (::testing::Test::HasFatalFailure()) return;
    eng::Engine& engine = game.engine();
    const eng::GameObject& player = *engine.findWithTag(game::Tags::Player);
    const Vec2 at = sheet.ranged() ? clearSide(engine, player) : player.position() + Vec2{2.5f, 0.5f};
    eng::GameObject* enemy = engine.instantiate("StoneBeetle", at);
    ASSERT_NE(enemy, nullptr);
    if (sheet.ranged()) enemy->getComponent<game::Walker>()->setEnabled(false);
    game::PlayerHealth* knight = engine.findObjectOfType<game::PlayerHealth>();
    ASSERT_NE(knight, nullptr);
    const bool counters = sheet.effects.count("CounterwithAdditional") > 0;
    std::set<std::string> seen;
    const int frames = static_cast<int>((3 * sheet.rate + 12) * 60);
    int frame = 0;
    game.stepUntil([&] {
      if (counters && ++frame % 60 == 0) knight->Damage({1, 1, game::Element::Type::None}, player.position());
      for (const std::string& mark : sheet.marks)
        if (mark == game::Tags::Ally ? engine.findWithTag(mark) != nullptr : engine.find(mark) != nullptr) seen.insert(mark);
      return seen == sheet.marks;
    }, frames);
    EXPECT_EQ(seen, sheet.marks);
  }
  EXPECT_GE(checked, 7);
}

}  // namespace
