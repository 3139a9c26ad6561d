/*
 * Gives a dropped pickup its sideways hop and clamps its position to the run's movement range.
 */
#include "game/core/PickupMotion.h"

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/RunFlow.h"

namespace game {

void PickupMotion::Hop(eng::Engine& engine, eng::Rigidbody& body) {
  // A draw of 0.3 gives the impulse (2.5, 5); a draw of 0.5 or more gives (-2.5, 5).
  const float side = engine.random().value() < 0.5f ? 1.0f : -1.0f;
  body.addForce({side * kHop.x, kHop.y}, eng::ForceMode::Impulse);
}

void PickupMotion::KeepInside(eng::Engine& engine, eng::Rigidbody& body) {
  const RunFlow* flow = RunFlow::Instance(engine);
  if (!flow) return;
  const eng::Vec2 at = body.position();
  const eng::Vec2 kept = RunFlow::KeepInside(at, flow->GetMin(), flow->GetMax());
  if (kept != at) body.setPosition(kept);
}

}  // namespace game
