/*
 * Keeps the caption hidden until the player is dead, then shows it transparent, waits and fades it
 * in red over about kFade seconds.
 */
#include "game/flow/Gameover.h"

#include "engine/core/Engine.h"
#include "game/player/PlayerHealthStatus.h"

namespace game {

void Gameover::start() {
  setOpacity(0);
  if (text) text->gameObject().setActive(false);
}

void Gameover::update() {
  if (started_ || !PlayerHealth_Status::isDead()) return;
  // Set before the sequence starts, so later frames return early and no second fade begins.
  started_ = true;
  startSequence(Caption());
}

void Gameover::setOpacity(float a) {
  if (text) text->color = {1, 0, 0, a};
}

eng::Sequence Gameover::Caption() {
  if (text) text->gameObject().setActive(true);
  co_await eng::seconds(kPause);
  float counter = 0;
  setOpacity(counter);
  for (;;) {
    counter += engine().time().deltaTime() / kFade;
    if (counter >= 1) break;
    setOpacity(counter);
    co_await eng::nextFrame();
  }
}

}  // namespace game
