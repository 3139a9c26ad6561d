#include "engine/app/SandboxControls.h"

#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"

namespace eng {

void SandboxControls::awake() { defineCall("Spawn", [this] { Spawn(); }); }

void SandboxControls::update() {
  if (timeScale) engine().time().setTimeScale(timeScale->value);
}

void SandboxControls::Spawn() {
  Random& random = engine().random();
  Vec2 at{random.range(spawnMin.x, spawnMax.x), random.range(spawnMin.y, spawnMax.y)};
  if (GameObject* o = engine().instantiate(spawnTemplate, at)) o->setName(spawnTemplate + " " + std::to_string(++spawned_));
}

void registerSandboxComponents(ComponentRegistry& registry) {
  registry.add<SandboxControls>("SandboxControls")
      .field("timeScale", &SandboxControls::timeScale)
      .field("spawnTemplate", &SandboxControls::spawnTemplate)
      .field("spawnMin", &SandboxControls::spawnMin)
      .field("spawnMax", &SandboxControls::spawnMax);
}

}  // namespace eng
