/*
 * Counts down to a strike, tests the enemy and enemy-shot layers with an overlap query, then
 * starts a sequence that deals all its harm before its first wait and afterwards only animates the
 * burst. The countdown and the sequence run side by side, and effect_ lets onDestroy remove a
 * burst still growing.
 */
#include "game/items/DiamondScript.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/CommonClass.h"
#include "game/combat/ShotCut.h"
#include "game/core/Vocabulary.h"
#include "game/items/JewelPowers.h"
#include "game/items/JewelUnitStatus.h"

namespace game {

void DiamondScript::update() {
  diamond = JewelUnit_Status::strength(Jewel::Diamond);
  t = JewelPeriod(diamond);
  ct -= engine().time().deltaTime();
  if (ct >= 0) return;
  if (InReach(Layers::Enemy).empty() && InReach(Layers::EnemyBullet).empty()) return;
  startSequence(Strike());
  // Set only when a strike starts: a diamond gained meanwhile changes t at once, but the running
  // countdown keeps its old length.
  ct = t;
}

void DiamondScript::onDestroy() {
  if (effect_) engine().destroy(effect_.get());
}

std::vector<eng::RaycastHit> DiamondScript::InReach(int layer) const {
  const eng::PhysicsWorld* physics = engine().get<eng::PhysicsWorld>();
  if (!physics) return {};
  // A cast of no length: every collider the circle overlaps, with its point nearest the centre.
  return physics->circleCastAll(gameObject().position(), kReach, {1, 0}, 0, eng::layerBit(layer));
}

eng::Sequence DiamondScript::Strike() {
  const eng::ObjectRef burst = engine().createObject("DiamondEffect");
  effect_ = burst;
  auto* sprite = burst->addComponent<eng::SpriteRenderer>();
  sprite->setSprite(Effect);
  sprite->color = eng::Color::white();
  sprite->setSortingLayer(std::string(SortingLayers::Effect));

  const eng::Vec2 at = gameObject().position();
  // Both layers are queried afresh here; the hits found in update() served only as a test.
  CommonClass::ApplyDamage(kDamage, kForce, at, InReach(Layers::Enemy));
  for (const eng::RaycastHit& shot : InReach(Layers::EnemyBullet))
    if (shot.collider) ShotCut::Cut(engine(), *shot.collider, shot.point, CutEffect);

  // The burst grows around the diamond, which keeps circling.
  for (float size = 0; size < kFullSize; size += kGrowthPerSecond * engine().time().deltaTime()) {
    // The burst may be gone after a wait, so it is checked before each use. At 0.025 s a frame the
    // sizes shown are 0, 0.5, 1 and 1.5; reaching 2 ends the loop.
    if (!burst) co_return;
    burst->setPosition(gameObject().position());
    burst->setLocalScale({size, size});
    co_await eng::nextFrame();
  }
  if (burst) engine().destroy(burst.get());
}

}  // namespace game
