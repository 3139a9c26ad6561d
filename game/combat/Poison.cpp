/*
 * Runs the poison on one object. Apply finds or attaches the component and hands it the values,
 * which restart both countdowns, and each update then takes the frame's time off them. A tick
 * hurts through the object's Damageable, while the outline is attached, dropped and attached again
 * as the colour demands.
 */
#include "game/combat/Poison.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/Damageable.h"
#include "game/core/Vocabulary.h"

namespace game {

void Poison::SetPoison(const IntMinMax& tickDamage, float tickRate, int lifetime, eng::Color outlineColor) {
  damage = tickDamage;
  rate = tickRate;
  time = lifetime;
  color = outlineColor;
  timeLeft_ = static_cast<float>(time);
  timeToTick_ = rate;
}

Poison& Poison::Apply(eng::GameObject& target, const IntMinMax& tickDamage, float tickRate, int lifetime,
                      eng::Color outlineColor) {
  Poison* poison = target.getComponent<Poison>();
  if (poison == nullptr) poison = target.addComponent<Poison>();
  poison->SetPoison(tickDamage, tickRate, lifetime, outlineColor);
  return *poison;
}

void Poison::update() {
  // Also the retry when start found no "Sprite" child; later attachments use size 3 instead of 5.
  if (!outline_) attachOutline(3);
  if (outline_ && outline_->color != outlineColor()) removeOutline();  // back next frame in the new colour
  const float frame = engine().time().deltaTime();
  timeLeft_ -= frame;
  if (timeToTick_ >= 0)
    timeToTick_ -= frame;
  else
    timeToTick_ = rate;
  if (timeLeft_ < 0) {
    removeOutline();
    engine().destroy(this);
  }
  // Tested after the lifetime, so a tick falling due in the last frame still hurts.
  if (timeToTick_ < 0) {
    // The overshoot is dropped: 0.01 left minus a 0.02 frame restarts at the full rate.
    timeToTick_ = rate;
    tick();
  }
}

void Poison::attachOutline(int size) {
  eng::GameObject* sprite = nullptr;
  // With several children of that name, the last one wins.
  for (eng::GameObject* child : gameObject().children())
    if (child->name() == "Sprite") sprite = child;
  if (sprite == nullptr) return;
  auto* outline = sprite->addComponent<eng::SpriteOutline>();
  outline->size = size;
  outline->blurSize = size;
  outline->buffer = 2;
  outline->color = outlineColor();
  outline->animated = true;
  outline->regenerate();
  outline_ = outline;
}

void Poison::removeOutline() {
  if (!outline_) return;
  outline_->clear();
  engine().destroy(outline_.get());
  // The emptied reference is what makes the next update attach a new outline.
  outline_ = {};
}

// Only the player's and the enemies' sides are hurt; an ally shows the outline and no more.
void Poison::tick() {
  const int layer = gameObject().layer();
  if (layer != Layers::Player && layer != Layers::Enemy) return;
  if (auto* health = gameObject().getComponent<Damageable>()) health->Damage(damage, gameObject().position());
}

}  // namespace game
