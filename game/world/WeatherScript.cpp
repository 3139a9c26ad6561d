#include "game/world/WeatherScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/Vocabulary.h"
#include "game/world/CloudScript.h"
#include "game/world/WeatherManager.h"

namespace game {

namespace {

// Clouds enter 35 units right of the camera.
constexpr float kCloudEntry = 35;

struct DepthLook {
  float speedMin, speedMax, heightMin, heightMax;
  int order;
};

constexpr DepthLook kDepths[] = {
    {0.1f, 0.2f, 5, 7, -19},
    {0.3f, 0.6f, 6.5f, 9, -13},
    {0.6f, 1.0f, 8, 11, -11},
};

}  // namespace

const eng::Gradient& WeatherScript::skyGradient() const {
  return status_ == WeatherManager::kRain ? rain.color : sky.color;
}

eng::Vec2 WeatherScript::cameraPosition() {
  if (!camera_) camera_ = engine().findWithTag(Tags::MainCamera);
  return camera_ ? camera_->position() : eng::Vec2{};
}

void WeatherScript::start() {
  // A scene without the manager (a test stage) shows the backdrop as it starts, unchanging.
  manager_ = engine().findObjectOfType<WeatherManager>();
  const WeatherManager* manager = manager_.get();
  status_ = manager ? manager->CurrentStatus() : 0;
  const float timeOfDay = manager ? manager->CurrentTimeOfDay() : 0;
  // The stream is seeded by the saved time of day: each stage's clouds differ, a test's repeat.
  random_.reseed(0xc10dULL + static_cast<std::uint64_t>(timeOfDay * 1e6f));
  camera_ = engine().findWithTag(Tags::MainCamera);
  skyTint_ = skyGradient().evaluate(timeOfDay);
  tintSky();
  rainRate_ = status_ == WeatherManager::kRain ? kFullRain : 0;
  if (rain.particle) rain.particle->emissionRate = rainRate_;
  player_ = engine().findWithTag(Tags::Player);
  if (!cloud.cloud.empty() && !engine().hasTemplate(cloud.cloud)) {
    eng::log::error("WeatherScript.cloud.cloud: no template ", eng::log::quote(cloud.cloud), "; no clouds");
    cloud.cloud.clear();
  }
}

void WeatherScript::update() {
  const WeatherManager* manager = manager_.get();
  if (manager == nullptr) return;
  DEBUG_TIMESPEED = static_cast<float>(manager->timeSpeed());
  const eng::Vec2 camera = cameraPosition();
  parallax(camera);
  status_ = manager->CurrentStatus();
  const float fade = std::clamp(engine().time().deltaTime() / 5 * DEBUG_TIMESPEED, 0.0f, 1.0f);
  skyTint_ = eng::Color::lerp(skyTint_, skyGradient().evaluate(manager->CurrentTimeOfDay()), fade);
  tintSky();
  darken();
  if (!cloud.cloud.empty()) cloudModule();
  if (rain.particle) rainModule(camera);
}

void WeatherScript::parallax(eng::Vec2 camera) {
  const std::pair<eng::SpriteRenderer*, float> layers[] = {{terrain.far.get(), FarMoveRatio},
                                                           {terrain.middle.get(), -MiddleMoveRatio},
                                                           {terrain.near.get(), -NearMoveRatio},
                                                           {terrain.wall.get(), -WallMoveRatio}};
  for (const auto& [layer, ratio] : layers)
    if (layer != nullptr) layer->gameObject().setLocalPosition(camera * ratio);
}

void WeatherScript::tintSky() {
  for (eng::SpriteRenderer* tinted : {terrain.far_skyColor.get(), terrain.middle_skyColor.get(), terrain.near_skyColor.get()})
    if (tinted != nullptr) tinted->color = skyTint_;
}

void WeatherScript::darken() {
  if (!effect.dark) return;
  effect.dark->color = effect.darkTransparency.evaluate(manager_->CurrentTimeOfDay());
  if (!player_) player_ = engine().findWithTag(Tags::Player);
  if (player_) effect.dark->gameObject().setPosition(player_->position());
}

void WeatherScript::cloudModule() {
  if (untilNextCloud_ >= 0) untilNextCloud_ -= engine().time().deltaTime();
  if (untilNextCloud_ >= 0 || status_ == 0) return;
  const float speed = std::max(DEBUG_TIMESPEED, 1e-3f);
  if (status_ >= 3) {
    untilNextCloud_ = random_.range(5.0f, 15.0f) / speed;
    for (Depth depth : {Depth::Far, Depth::Middle, Depth::Near}) spawnCloud(depth);
  } else if (status_ == 2) {
    untilNextCloud_ = random_.range(5.0f, 20.0f) / speed;
    spawnCloud(Depth::Far);
    spawnCloud(Depth::Middle);
  } else {
    untilNextCloud_ = random_.range(10.0f, 30.0f) / speed;
    spawnCloud(Depth::Far);
  }
}

void WeatherScript::spawnCloud(Depth depth) {
  const DepthLook& look = kDepths[static_cast<int>(depth)];
  const std::vector<std::string>& sprites = depth == Depth::Far      ? cloud.texture.far
                                            : depth == Depth::Middle ? cloud.texture.middle
                                                                     : cloud.texture.near;
  const float speed = random_.range(look.speedMin, look.speedMax) * DEBUG_TIMESPEED;
  const float height = random_.range(look.heightMin, look.heightMax);
  eng::GameObject* made = engine().instantiate(cloud.cloud, {kCloudEntry, height});
  if (made == nullptr) return;
  if (auto* drift = made->getComponent<CloudScript>()) drift->SetSpeed(speed);
  if (auto* picture = made->getComponent<eng::SpriteRenderer>()) {
    if (!sprites.empty()) picture->setSprite(sprites[static_cast<std::size_t>(random_.range(0, static_cast<int>(sprites.size())))]);
    picture->orderInLayer = look.order;
  }
}

void WeatherScript::rainModule(eng::Vec2 camera) {
  const float step = engine().time().deltaTime() * 50 * DEBUG_TIMESPEED;
  rainRate_ = status_ == WeatherManager::kRain ? std::min(rainRate_ + step, kFullRain) : std::max(rainRate_ - step, 0.0f);
  rain.particle->gameObject().setPosition(camera);
  rain.particle->emissionRate = rainRate_;
}

}  // namespace game
