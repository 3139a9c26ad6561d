#include "game/player/PlayerHealth.h"

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "game/flow/StageManager.h"
#include "game/player/PlayerHealthStatus.h"
#include "game/ui/SoundPlayer.h"

namespace game {

void PlayerHealth::start() { PlayerHealth_Status::Set(*engine().get<eng::Store>()); }

void PlayerHealth::lateUpdate() {
  if (!PlayerHealth_Status::isDead() || send) return;
  send = true;
  if (StageManager* manager = StageManager::Instance()) manager->Dead();
  LeaveBody();
  if (SoundPlayer* sound = SoundPlayer::Instance()) sound->AddQueue(deathSound);
  engine().destroy(&gameObject());
}

void PlayerHealth::LeaveBody() {
  if (bodyPrefab.empty()) return;
  eng::GameObject* body = engine().instantiate(bodyPrefab, gameObject().position());
  if (!body) return;
  body->setLocalScale(gameObject().localScale());
  eng::GameObject* picture = gameObject().findChild("Sprite");
  auto* shown = picture ? picture->getComponent<eng::SpriteRenderer>() : nullptr;
  auto* bodySprite = body->getComponentInChildren<eng::SpriteRenderer>();
  if (shown && bodySprite) bodySprite->setSprite(shown->sprite());
}

}  // namespace game
