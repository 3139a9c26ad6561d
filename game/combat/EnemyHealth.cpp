#include "game/combat/EnemyHealth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/DamagePopUp.h"

namespace game {

void EnemyHealth::Damage(const IntMinMax& damage, eng::Vec2 position) {
  const int n = Element::Apply(damage, resistance);
  hp -= n;
  Clamp();
  DamagePopUp::Show(n, static_cast<int>(damage.element), position, d);
  gameObject().broadcastMessage(&eng::Component::Damaged);
}

void EnemyHealth::Clamp() { hp = std::clamp(hp, 0, std::max(max, 0)); }

}  // namespace game
