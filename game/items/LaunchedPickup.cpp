#include "game/items/LaunchedPickup.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "game/core/Vocabulary.h"

namespace game {

void LaunchedPickup::start() {
  if (Placed || !r) return;
  const float drift = engine().random().range(-0.5f, 0.5f);
  r->addForce({kLaunch * drift, kLaunch}, eng::ForceMode::Impulse);
}

void LaunchedPickup::Pick(eng::Collider& collision) {
  eng::GameObject& toucher = collision.gameObject();
  // Two colliders of the player may touch in one step: it is taken once.
  if (gameObject().destroyed() || !toucher.compareTag(Tags::Player)) return;
  Take(toucher);
  engine().destroy(&gameObject());
}

}  // namespace game
