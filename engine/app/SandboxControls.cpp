#include "engine/app/SandboxControls.h"

#include "engine/audio/ClipField.h"
#include "engine/core/Engine.h"
#include "engine/data/ComponentRegistry.h"

namespace eng {

void SandboxControls::awake() {
  defineCall("Spawn", [this] { Spawn(); });
  effects_ = EffectSource(engine().get<Audio>());
  music_ = MusicSource(engine().get<Audio>());
}

void SandboxControls::start() { music_.play(music); }

void SandboxControls::update() {
  if (timeScale) engine().time().setTimeScale(timeScale->value);
}

void SandboxControls::Spawn() {
  Random& random = engine().random();
  Vec2 at{random.range(spawnMin.x, spawnMax.x), random.range(spawnMin.y, spawnMax.y)};
  if (GameObject* o = engine().instantiate(spawnTemplate, at)) o->setName(spawnTemplate + " " + std::to_string(++spawned_));
  effects_.playOneShot(dropSound);
}

void registerSandboxComponents(ComponentRegistry& registry) {
  registry.add<SandboxControls>("SandboxControls")
      .field("timeScale", &SandboxControls::timeScale)
      .field("spawnTemplate", &SandboxControls::spawnTemplate)
      .field("spawnMin", &SandboxControls::spawnMin)
      .field("spawnMax", &SandboxControls::spawnMax)
      .field("dropSound", &SandboxControls::dropSound)
      .field("music", &SandboxControls::music);
}

}  // namespace eng
