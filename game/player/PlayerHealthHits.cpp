// The player's health taking hits and heals, each shown as a floating number.
#include "engine/core/Engine.h"
#include "game/combat/DamagePopUp.h"
#include "game/player/PlayerHealthStatus.h"

namespace game {
namespace {

// Percent chance per hit that the player hardens by one against the hit's element.
constexpr float kHardeningChance = 12;

}  // namespace

void PlayerHealth_Status::AddHp(eng::Engine& engine, int volume, eng::Vec2 position) {
  hp_ += volume;
  Clamp();
  DamagePopUp::Show(engine, volume, static_cast<int>(Element::Type::None), position, healed);
}

void PlayerHealth_Status::DecreaseHp(eng::Engine& engine, const IntMinMax& damage, eng::Vec2 position) {
  const int taken = Element::Apply(engine.random(), damage, resistance);
  hp_ -= taken;
  Clamp();
  DamagePopUp::Show(engine, taken, static_cast<int>(damage.element), position, damaged);
  if (engine.random().range(0.0f, 100.0f) <= kHardeningChance) resistance.Add(damage.element, 1);
}

}  // namespace game
