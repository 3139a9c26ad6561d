/*
 * Creates objects at offsets from the carrier and sets their side while they are being made,
 * through the callback given to MakeFromField. Summoning also tests each spot for room and limits
 * the creature's life.
 */
#include "game/weapons/effects/Spawns.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/Shots.h"
#include "game/weapons/effects/EffectObjects.h"

namespace game {
namespace {

constexpr float kSpotRadius = 0.5f;

/// Whether a collider leaves room for a summoned creature: an enemy, water, the player's side.
bool MakesRoom(const eng::Collider& collider) {
  // The tag is read from the object holding the rigidbody, but the layer from the collider's own
  // object. A child collider of an enemy therefore counts as enemy even if the child is untagged.
  const eng::Rigidbody* body = collider.attachedRigidbody();
  const eng::GameObject& owner = body ? body->gameObject() : collider.gameObject();
  const int layer = collider.gameObject().layer();
  return owner.tag() == Tags::Enemy || layer == Layers::Water || layer == Layers::Player;
}

}  // namespace

void InstantiateByAdditional::Additional() {
  const BulletSide side = BulletSide::Of(gameObject().layer());
  const eng::Vec2 at = gameObject().position() + fixpos.rotated(gameObject().rotation());
  // The callback refers to the local `side`, so it must run before this method returns.
  MakeFromField(*this, prefab, "prefab", at, 0, [&](eng::GameObject& root) {
    root.setTag(side.tag);
    root.setLayer(side.layer);
  });
}

void SummonAllies::Additional() {
  const int count = static_cast<int>(enemyPrefab.size());
  for (int i = 0; i < count; ++i) {
    // Whole-number division as in a ring of shots. With three templates and the second one empty,
    // the others still stand at 0 and 240 degrees.
    const eng::Vec2 spot = gameObject().position() + fixPosition.rotated(static_cast<float>(360 / count * i));
    // An ally already standing on the spot blocks it, because the allies' layer is not among those
    // that make room.
    if (enemyPrefab[i].empty() || !SpotIsFree(spot)) continue;
    eng::GameObject* ally = MakeFromField(*this, enemyPrefab[i], "enemyPrefab", spot, 0, [](eng::GameObject& root) {
      CommonClass::SetLayerRecursively(&root, Layers::Ally);
      root.setTag(std::string(Tags::Ally));
    });
    if (ally) engine().destroy(ally, std::max(lifetime, 0));
  }
  if (shotSound) QueueSound(engine(), shotSound);
}

bool SummonAllies::SpotIsFree(eng::Vec2 spot) const {
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  // Without a physics world every spot counts as free, as does one whose circle touches nothing.
  if (!physics) return true;
  const auto touched = physics->overlapCircleAll(spot, kSpotRadius);
  return std::all_of(touched.begin(), touched.end(), [](const eng::Collider* c) { return MakesRoom(*c); });
}

}  // namespace game
