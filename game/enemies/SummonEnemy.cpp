/*
 * Spawns enemies in waves from a countdown and remembers them in children to cap how many live at
 * once. The configured numbers are brought into range at the start, before the countdown takes its
 * first value from them. Each update drops dead children first, so that Birth compares only living
 * ones with maxChildren.
 */
#include "game/enemies/SummonEnemy.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/enemies/Drop.h"

namespace game {

namespace {
constexpr int kMostRate = 3600;
constexpr int kMostChildren = 1000;
constexpr int kMostDistance = 1000;

/// The designer's value kept within 0..most, logged when it was not.
int kept(const eng::Component& spawner, const char* field, int value, int most) {
  if (value >= 0 && value <= most) return value;
  eng::log::warn("SummonEnemy on ", eng::log::quote(spawner.gameObject().name()), ": ", field, " ", value,
                 " is outside 0..", most, "; using the nearest");
  return std::clamp(value, 0, most);
}
}  // namespace

void SummonEnemy::start() {
  rate = kept(*this, "rate", rate, kMostRate);
  maxChildren = kept(*this, "maxChildren", maxChildren, kMostChildren);
  fixpos = kept(*this, "fixpos", fixpos, kMostDistance);
  t = static_cast<float>(rate);
}

void SummonEnemy::update() {
  std::erase_if(children, [](const eng::ObjectRef& child) { return !child || child->destroyed(); });
  if (t > 0)
    t -= engine().time().deltaTime();
  else
    t = static_cast<float>(rate);
  // The wave comes in the frame that takes t to 0 or below, and the next frame only refills t;
  // with a rate of 0 the refill is itself 0, so a wave is tried every frame.
  if (t <= 0) Birth();
}

void SummonEnemy::Birth() {
  for (const std::string& prefab : EnemyPrefab) {
    // Checked per template: with a limit of 3 and 2 alive, a wave of three templates stops after
    // its first child.
    if (static_cast<int>(children.size()) >= maxChildren) return;
    const auto angle = static_cast<float>(engine().random().range(0, 360));
    const eng::Vec2 at = gameObject().position() + eng::Vec2{static_cast<float>(fixpos), 0}.rotated(angle);
    eng::GameObject* child = engine().instantiate(prefab, at);
    if (child == nullptr) continue;  // the unknown name is logged by instantiate
    // Only the Drop component goes; the enemy stays.
    if (Drop* drop = child->getComponent<Drop>()) engine().destroy(drop);
    children.push_back(child->ref());
  }
}

}  // namespace game
