#include "game/items/Medicine.h"

#include "engine/core/Engine.h"
#include "game/combat/Damageable.h"
#include "game/core/SoundQueue.h"

namespace game {

void Medicine::Take(eng::GameObject& player) {
  // The player's health heals, clamps to the maximum and shows its own number.
  if (Damageable* health = player.getComponent<Damageable>()) health->Heal(health->GetMax() / kShareOfMax);
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(healclip);
}

}  // namespace game
