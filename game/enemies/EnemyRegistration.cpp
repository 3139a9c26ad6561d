/*
 * Binds the enemy components and their designer fields to the registry under the names that data
 * uses. Two templates add the fields several kinds share, and registerEnemyComponents() chains
 * each kind's own fields before or after them. A string here is the key in the data, so changing
 * one also means changing the data that uses it, whereas a member can be renamed if its string
 * stays.
 */
#include "game/combat/CombatFields.h"
#include "game/core/Registration.h"
#include "game/enemies/BirdsPoop.h"
#include "game/enemies/Bomber.h"
#include "game/enemies/BotFly.h"
#include "game/enemies/Drop.h"
#include "game/enemies/EnemyUnit.h"
#include "game/enemies/DropFields.h"
#include "game/enemies/DropJewel.h"
#include "game/enemies/Fish.h"
#include "game/enemies/Flier.h"
#include "game/enemies/Hopper.h"
#include "game/enemies/Jumper.h"
#include "game/enemies/Look.h"
#include "game/enemies/Sniper.h"
#include "game/enemies/SummonEnemy.h"
#include "game/enemies/Tardy.h"

namespace game {
namespace {

// The walkers' designer fields, in the order the kinds list them. Their body, collider and
// picture are found when they start.
template <class T>
eng::TypeBuilder<T> leaper(eng::TypeBuilder<T> type) {
  // The type of type depends on T, so the word template is needed for field<int> to be parsed as a
  // template call and not as a comparison.
  return type.template field<int>("speed", &T::speed)
      .template field<int>("power", &T::power)
      .template field<int>("interval", &T::interval)
      .template field<float>("stability", &T::stability);
}

// The flying kinds' designer fields.
template <class T>
eng::TypeBuilder<T> flier(eng::TypeBuilder<T> type) {
  // T only has to offer members with these names, whether declared in the kind itself or
  // inherited: BotFly declares the first three and gets stability from EnemyMotion.
  return type.template field<int>("FlyingHeight", &T::FlyingHeight)
      .template field<int>("FightDistance", &T::FightDistance)
      .template field<int>("MoveSpeed", &T::MoveSpeed)
      .template field<float>("stability", &T::stability);
}

}  // namespace

// The codec declared in DropFields.h must be visible before Drop's item list is bound below, so
// that include has to stay although nothing here names the codec.
void registerEnemyComponents(eng::ComponentRegistry& registry) {
  // The kind's own distance is bound first, and the builder that returns is passed on to leaper()
  // for the shared four.
  leaper(registry.add<Hopper>("Hopper").field<int>("distance", &Hopper::distance));
  leaper(registry.add<Jumper>("Jumper").field<int>("distance", &Jumper::distance));
  leaper(registry.add<Sniper>("Sniper").field<int>("distance", &Sniper::distance).field("shotdistance", &Sniper::shotdistance));
  // Tardy binds no power or interval, so it is written out here instead of going through leaper(),
  // which binds both.
  registry.add<Tardy>("Tardy")
      .field<int>("distance", &Tardy::distance)
      .field<int>("speed", &Tardy::speed)
      .field<float>("stability", &Tardy::stability);
  flier(registry.add<Flier>("Flier"));
  // Bomber declares no fields of its own; those bound here are inherited through Flier.
  flier(registry.add<Bomber>("Bomber"));
  // BotFly is not a Flier but has the same field names, so the template fits it, and its two
  // switches are chained onto the builder it returns.
  flier(registry.add<BotFly>("BotFly")).field("forwardRot", &BotFly::forwardRot).field("ignoreObject", &BotFly::ignoreObject);
  registry.add<Fish>("Fish")
      .field<int>("Speed", &Fish::Speed)
      .field<int>("Distance", &Fish::Distance)
      .field<float>("stability", &Fish::stability);
  registry.add<Look>("Look");

  // Spawners, armed enemies and the bird.
  registry.add<SummonEnemy>("SummonEnemy")
      .field("EnemyPrefab", &SummonEnemy::EnemyPrefab)
      .field<int>("rate", &SummonEnemy::rate)
      .field<int>("maxChildren", &SummonEnemy::maxChildren)
      .field<int>("fixpos", &SummonEnemy::fixpos);
  // Only the template list comes from data; fixpos, w and rotUnit are filled by start().
  registry.add<EnemyUnit>("EnemyUnit").field("weapons", &EnemyUnit::weapons);
  registry.add<BirdsPoop>("BirdsPoop").field("prefab", &BirdsPoop::prefab);

  // Loot.
  registry.add<Drop>("Drop")
      .field("dropPrefab", &Drop::dropPrefab)
      .field("medicinePrefab", &Drop::medicinePrefab)
      .field("item", &Drop::item)
      .field("isDropMedicine", &Drop::isDropMedicine)
      .field("medicinedropRate", &Drop::medicinedropRate)
      .field("dropfixrate", &Drop::dropfixrate)
      .field("dustPrefab", &Drop::dustPrefab)
      .field("isDropDust", &Drop::isDropDust)
      .field("coinPrefab", &Drop::coinPrefab)
      .field("isDropCoin", &Drop::isDropCoin)
      .field("Coindroprate", &Drop::Coindroprate)
      .field("volume", &Drop::volume);
  // The prefab member is left out on purpose of the draw: start() overwrites it with the chosen
  // jewel's pickup.
  registry.add<DROP_JEWEL>("DROP_JEWEL")
      .field("Ruby", &DROP_JEWEL::Ruby)
      .field("Diamond", &DROP_JEWEL::Diamond)
      .field("Sapphire", &DROP_JEWEL::Sapphire)
      .field("Emerald", &DROP_JEWEL::Emerald)
      .field("rubyPrefab", &DROP_JEWEL::rubyPrefab)
      .field("diamondPrefab", &DROP_JEWEL::diamondPrefab)
      .field("sapphirePrefab", &DROP_JEWEL::sapphirePrefab)
      .field("emeraldPrefab", &DROP_JEWEL::emeraldPrefab)
      .field("spriteparent", &DROP_JEWEL::spriteparent);
}

}  // namespace game
