/*
 * Moves the cloud a little each frame by a progress value from 0 to 1, placing it relative to a
 * reference looked up anew every time.
 */
#include "game/world/CloudScript.h"

#include <algorithm>

#include "game/core/Vocabulary.h"

namespace game {

void CloudScript::awake() {
  defineSequence("Module", [this] { return Module(); });
}

void CloudScript::start() {
  engine().dontDestroyOnLoad(&gameObject());
  y = gameObject().position().y;
  startSequence("Module");
}

eng::Sequence CloudScript::Module() {
  for (;;) {
    if (progress_ >= 1) {
      engine().destroy(&gameObject());
      co_return;
    }
    eng::GameObject* reference = normal ? normal.get() : engine().findWithTag(Tags::MainCamera);
    progress_ += engine().time().deltaTime() * s / 60;
    const eng::Vec2 base = reference ? reference->position() : eng::Vec2{};
    // Progress 0.25 gives 35 - 17.5, so the cloud is 17.5 units right of the reference.
    gameObject().setPosition({base.x + 35 - 70 * std::clamp(progress_, 0.0f, 1.0f), base.y + y});
    co_await eng::nextFrame();
  }
}

}  // namespace game
