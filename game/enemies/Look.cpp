/*
 * Looks the player up once at the start, then picks the standing picture each frame from the sign
 * of the horizontal direction to it.
 */
#include "game/enemies/Look.h"

#include "engine/core/Engine.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"

namespace game {

void Look::start() {
  if (eng::GameObject* player = engine().findWithTag(Tags::Player)) target_ = player->ref();
  picture_.Find(gameObject());
}

void Look::update() {
  // Without a target the picture is left as it is.
  if (!target_) return;
  const eng::Vec2 toward = CommonClass::Direction(gameObject().position(), target_->position());
  picture_.Show(toward.x >= 0 ? "Stand_R" : "Stand_L");
}

}  // namespace game
