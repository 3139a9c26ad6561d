/*
 * Both components run a cooldown down each frame and call Announce once it is used up. One is set
 * off by a foe's distance, the other by a fall in the player's hit points or by a call to Damaged.
 */
#include "game/weapons/effects/Triggers.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/CommonClass.h"
#include "game/combat/Damageable.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/MeleeHits.h"

namespace game {
namespace {

/// The player's hit points now; none without a player that can be hurt.
std::optional<int> PlayerHp(const eng::Engine& engine) {
  const eng::GameObject* player = engine.findWithTag(Tags::Player);
  const Damageable* health = player ? player->getComponent<Damageable>() : nullptr;
  return health ? std::optional<int>(health->GetHP()) : std::nullopt;
}

}  // namespace

void AdditionalByTime::start() { timeLeft_ = rate; }

void AdditionalByTime::update() {
  eng::GameObject* found = CommonClass::Search_Target(&gameObject(), CommonClass::GetTargetTag(gameObject().layer()));
  // The timer runs down even with no foe about, so a loaded trigger fires on the first frame one
  // comes within reach.
  if (timeLeft_ > 0) timeLeft_ -= engine().time().deltaTime();
  if (!found || timeLeft_ > 0) return;
  if (CommonClass::Distance(gameObject().position(), found->position()) >= static_cast<float>(distance)) return;
  Announce(*this);
  timeLeft_ = rate;
  QueueSound(engine(), sound);
}

void CounterwithAdditional::start() {
  timeLeft_ = static_cast<float>(rate);
  if (gameObject().layer() == Layers::Player) lastHp_ = PlayerHp(engine());
}

void CounterwithAdditional::update() {
  if (timeLeft_ > 0) timeLeft_ -= engine().time().deltaTime();
  if (gameObject().layer() != Layers::Player) return;
  const std::optional<int> hp = PlayerHp(engine());
  if (!hp) return;
  // The mark is lowered before the cooldown is tested, so a hit during the cooldown is used up and
  // not announced later. A fall from 10 to 8 then leaves 8 as the value to beat.
  if (lastHp_ && *hp < *lastHp_) {
    lastHp_ = hp;
    Damaged();
  }
  // Also takes the first reading when there was none at the start, without a trigger.
  if (!lastHp_ || *lastHp_ < *hp) lastHp_ = hp;  // healing moves the mark up without a trigger
}

void CounterwithAdditional::Damaged() {
  if (timeLeft_ > 0) return;
  Announce(*this);
  timeLeft_ = static_cast<float>(rate);
}

}  // namespace game
