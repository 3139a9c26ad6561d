// The player's health taking hits and heals, each shown as a floating number.
#include "engine/core/Engine.h"
#include "game/combat/DamagePopUp.h"
#include "game/player/PlayerHealthStatus.h"

namespace game {
namespace {

// Percent chance per hit that the player hardens by one against the hit's element.
constexpr float kHardeningChance = 12;

}  // namespace

void PlayerHealth_Status::AddHp(int volume, eng::Vec2 position) {
  hp_ += volume;
  Clamp();
  DamagePopUp::Show(volume, static_cast<int>(Element::Type::None), position, healed);
}

void PlayerHealth_Status::DecreaseHp(const IntMinMax& damage, eng::Vec2 position) {
  const int d = Element::Apply(damage, resistance);
  hp_ -= d;
  Clamp();
  DamagePopUp::Show(d, static_cast<int>(damage.element), position, damaged);
  if (eng::Engine::current()->random().range(0.0f, 100.0f) <= kHardeningChance) resistance.Add(damage.element, 1);
}

}  // namespace game
