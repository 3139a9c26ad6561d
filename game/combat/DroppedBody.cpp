/*
 * Spawns the body of a defeated character and animates it until it is gone. Leave copies scale and
 * picture onto the new body; start() then takes the size from that scale and runs Fall.
 */
#include "game/combat/DroppedBody.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void DroppedBody::start() {
  size = gameObject().localScale().x;
  startSequence(Fall(engine().random().range(-1.0f, 1.0f)));
}

eng::Sequence DroppedBody::Fall(float sideways) {
  float rise = 5;
  float left = 1;  // the share of the size still shown
  while (true) {
    // The climb stops after 25 steps, about one second in; from then on the body falls faster each
    // step.
    rise -= 0.2f;
    gameObject().setPosition(gameObject().position() + eng::Vec2{sideways, rise} * stepSeconds);
    const float shown = size * std::clamp(left, 0.0f, 1.0f);
    gameObject().setLocalScale({shown, shown});
    co_await eng::seconds(stepSeconds);
    // Each step takes about 0.0133 off the share, so shrinking lasts about three seconds.
    left -= stepSeconds / 3;
    if (left <= 0) break;
  }
  engine().destroy(&gameObject());
}

void DroppedBody::Leave(eng::GameObject& character, const std::string& bodyPrefab) {
  if (bodyPrefab.empty()) return;
  eng::GameObject* body = character.engine().instantiate(bodyPrefab, character.position());
  if (!body) return;
  body->setLocalScale(character.localScale());
  auto* bodySprite = body->getComponentInChildren<eng::SpriteRenderer>();
  if (!bodySprite) return;
  for (eng::GameObject* child : character.children()) {
    auto* shown = child->name() == "Sprite" ? child->getComponent<eng::SpriteRenderer>() : nullptr;
    if (!shown) continue;
    bodySprite->setSprite(shown->sprite());
    bodySprite->color = shown->color;
  }
}

}  // namespace game
