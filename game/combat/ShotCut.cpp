/*
 * Turns a hit on a shot's collider into the removal of the whole shot, leaving a short-lived flash
 * object at the point of the cut.
 */
#include "game/combat/ShotCut.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Vocabulary.h"

namespace game {
namespace {

/// The object a shot's collider belongs to: that of its body, or its own without one.
eng::GameObject& ShotOf(const eng::Collider& collider) {
  // The collider may sit on another object than the body, and destroying only that one would leave
  // the rest of the shot.
  const eng::Rigidbody* body = collider.attachedRigidbody();
  return body ? body->gameObject() : collider.gameObject();
}

}  // namespace

bool ShotCut::Cut(eng::Engine& engine, const eng::Collider& shot, eng::Vec2 point, const std::string& effect) {
  eng::GameObject& object = ShotOf(shot);
  // Two colliders can cut the same shot in one frame; the second gets false and makes no flash.
  if (object.destroyed()) return false;
  eng::GameObject* flash = engine.createObject("CutEffect");
  flash->setPosition(point);
  if (!effect.empty()) {
    auto* sprite = flash->addComponent<eng::SpriteRenderer>();
    sprite->setSprite(effect);
    sprite->setSortingLayer(std::string(SortingLayers::Effect));
  }
  engine.destroy(flash, kFlashSeconds);
  engine.destroy(&object);
  return true;
}

}  // namespace game
