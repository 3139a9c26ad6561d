/*
 * Builds the weapon ring at start and then moves it each frame by rotating every stored offset by
 * the anchor's angle. The weapons are children of this unit, not of rotUnit, which only holds the
 * angle.
 */
#include "game/enemies/EnemyUnit.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace game {

void EnemyUnit::start() {
  eng::GameObject* enemy = gameObject().parent();
  if (enemy == nullptr) {
    eng::log::warn("EnemyUnit on ", eng::log::quote(gameObject().name()), " has no enemy above it; it carries nothing");
    return;
  }
  const float scale = enemy->localScale().x;
  // An enemy scale of 2 gives the unit 0.5; zero or a non-finite scale has no usable inverse and
  // is left alone.
  if (std::isfinite(scale) && scale != 0) gameObject().setLocalScale({1 / scale, 1 / scale});
  rotUnit = engine().createObject("rotUnit", enemy)->ref();
  const int count = static_cast<int>(weapons.size());
  for (int i = 0; i < count; ++i) {
    // Three weapons stand at 0, 120 and 240 degrees.
    const eng::Vec2 offset = eng::Vec2{0, kRadius}.rotated(static_cast<float>(360 / count * i));
    const std::string& name = weapons[static_cast<std::size_t>(i)];
    eng::GameObject* weapon = engine().instantiate(name, gameObject().transformPoint(offset), 0, &gameObject());
    if (weapon == nullptr) continue;  // the unknown name is logged by instantiate
    // Filled together with w and only for weapons that were made, so one index fits both in
    // update().
    fixpos.push_back(offset);
    weapon->setName(name);
    weapon->setLayerRecursively(gameObject().layer());
    w.push_back(weapon->ref());
  }
}

void EnemyUnit::update() {
  if (!rotUnit) return;
  rotUnit->transform().localRotation += kTurnSpeed * engine().time().deltaTime();
  const float angle = rotUnit->transform().localRotation;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (w[i]) w[i]->setLocalPosition(fixpos[i].rotated(angle));
}

}  // namespace game
