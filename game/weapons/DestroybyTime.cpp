/*
 * Schedules the object's destruction and, beside it, a fade timed to finish at the same moment.
 */
#include "game/weapons/DestroybyTime.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kFadePerSecond = 1 / kFadeSeconds;

}  // namespace

void DestroybyTime::awake() {
  if (!spRen) spRen = gameObject().getComponent<eng::SpriteRenderer>();
}

void DestroybyTime::start() {
  engine().destroy(&gameObject(), lifetime);
  if (spRen) startSequence(Fade());
}

eng::Sequence DestroybyTime::Fade() {
  // With a lifetime of 10 the wait is 9.5 s; alpha 1 then falls by 2 a second and reaches 0 at 10
  // s.
  co_await eng::seconds(lifetime - kFadeSeconds);
  while (eng::SpriteRenderer* sprite = spRen.get()) {
    sprite->color.a = std::max(0.0f, sprite->color.a - kFadePerSecond * engine().time().deltaTime());
    co_await eng::nextFrame();
  }
}

}  // namespace game
