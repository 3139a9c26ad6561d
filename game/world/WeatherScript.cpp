/*
 * Reads time and weather from the manager each update and drives the sky tint, parallax, darkness,
 * clouds and rain from them. start sets the opening state without fading; update then eases
 * towards the current targets. Clouds take two paths that share drawCloud: cloudModule makes
 * objects for new waves, while spreadClouds fills cloudsOut_ at start, driftCloudsOut moves those
 * entries and draw paints them. Each path has its own random stream, so neither disturbs the
 * other.
 */
#include "game/world/WeatherScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/SpriteGeometry.h"
#include "engine/render/SpriteLibrary.h"
#include "game/core/Vocabulary.h"
#include "game/world/CloudScript.h"
#include "game/world/WeatherManager.h"

namespace game {

namespace {

// Clouds enter 35 units right of the camera and leave 35 units left of it.
constexpr float kCloudEntry = 35;
// The slowest cloud's speed: none stays out longer than 60 / kSlowestCloud seconds.
constexpr float kSlowestCloud = 0.1f;

struct DepthLook {
  float speedMin, speedMax, heightMin, heightMax;
  int order;
};

// Indexed by the value of Depth, so the rows must stay in the order far, middle, near. Nearer
// clouds are faster, higher and drawn with a larger order.
constexpr DepthLook kDepths[] = {
    {kSlowestCloud, 0.2f, 5, 7, -19},
    {0.3f, 0.6f, 6.5f, 9, -13},
    {0.6f, 1.0f, 8, 11, -11},
};

}  // namespace

const eng::Gradient& WeatherScript::skyGradient() const {
  return status_ == WeatherManager::kRain ? rain.color : sky.color;
}

// Looks the camera up again while there is none, and falls back to the origin.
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
  // A different constant keeps this stream apart from random_, although both use the same time of
  // day.
  outRandom_.reseed(0xc10d0a7ULL + static_cast<std::uint64_t>(timeOfDay * 1e6f));
  camera_ = engine().findWithTag(Tags::MainCamera);
  // Needs status_, which picks the gradient. Set directly, so the scene does not open with a fade
  // from white.
  skyTint_ = skyGradient().evaluate(timeOfDay);
  tintSky();
  rainRate_ = status_ == WeatherManager::kRain ? kFullRain : 0;
  if (rain.particle) rain.particle->emissionRate = rainRate_;
  player_ = engine().findWithTag(Tags::Player);
  // Clearing the name turns clouds off everywhere, since both cloud paths test it; the error is
  // logged once, not per wave.
  if (!cloud.cloud.empty() && !engine().hasTemplate(cloud.cloud)) {
    eng::log::error("WeatherScript.cloud.cloud: no template ", eng::log::quote(cloud.cloud), "; no clouds");
    cloud.cloud.clear();
  }
  // Comes last because it needs status_, the reseeded outRandom_ and the checked template name.
  if (manager && !cloud.cloud.empty()) spreadClouds();
}

void WeatherScript::update() {
  const WeatherManager* manager = manager_.get();
  // Without a manager nothing moves after start. darken relies on this return, as it uses manager_
  // unchecked.
  if (manager == nullptr) return;
  DEBUG_TIMESPEED = static_cast<float>(manager->timeSpeed());
  const eng::Vec2 camera = cameraPosition();
  parallax(camera);
  status_ = manager->CurrentStatus();
  // The share of the remaining difference covered this frame: 0.02 s at speed 1 gives 0.004. The
  // clamp stops a long frame or high speed from overshooting the target.
  const float fade = std::clamp(engine().time().deltaTime() / 5 * DEBUG_TIMESPEED, 0.0f, 1.0f);
  skyTint_ = eng::Color::lerp(skyTint_, skyGradient().evaluate(manager->CurrentTimeOfDay()), fade);
  tintSky();
  darken();
  if (!cloud.cloud.empty()) cloudModule();
  driftCloudsOut();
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
  // Looks again while there is no player, so one that appears after start is still found.
  if (!player_) player_ = engine().findWithTag(Tags::Player);
  if (player_) effect.dark->gameObject().setPosition(player_->position());
}

// The timer starts at 0, so the first frame with time passing can release a wave. In clear weather
// it stays below zero, and a wave comes as soon as the level rises.
void WeatherScript::cloudModule() {
  if (untilNextCloud_ >= 0) untilNextCloud_ -= engine().time().deltaTime();
  if (untilNextCloud_ >= 0 || status_ == 0) return;
  untilNextCloud_ = waveInterval(random_);
  // Level 1 sends a far cloud, level 2 adds a middle one, and levels 3 and 4 add a near one.
  for (Depth depth : {Depth::Far, Depth::Middle, Depth::Near})
    if (status_ > static_cast<int>(depth)) spawnCloud(depth);
}

float WeatherScript::waveInterval(eng::Random& random) const {
  // The floor avoids a division by zero when the time speed is 0.
  const float speed = std::max(DEBUG_TIMESPEED, 1e-3f);
  if (status_ >= 3) return random.range(5.0f, 15.0f) / speed;
  if (status_ == 2) return random.range(5.0f, 20.0f) / speed;
  return random.range(10.0f, 30.0f) / speed;
}

WeatherScript::CloudLook WeatherScript::drawCloud(Depth depth, eng::Random& random) const {
  const DepthLook& look = kDepths[static_cast<int>(depth)];
  const std::vector<std::string>& sprites = depth == Depth::Far      ? cloud.texture.far
                                            : depth == Depth::Middle ? cloud.texture.middle
                                                                     : cloud.texture.near;
  // Braces evaluate left to right, so speed is drawn before height; the sprite follows. Reordering
  // these changes the clouds a given seed produces.
  CloudLook drawn{random.range(look.speedMin, look.speedMax) * DEBUG_TIMESPEED,
                  random.range(look.heightMin, look.heightMax), "", look.order};
  // An empty list takes no draw and leaves the name empty.
  if (!sprites.empty()) drawn.sprite = sprites[static_cast<std::size_t>(random.range(0, static_cast<int>(sprites.size())))];
  return drawn;
}

void WeatherScript::spawnCloud(Depth depth) {
  const CloudLook look = drawCloud(depth, random_);
  eng::GameObject* made = engine().instantiate(cloud.cloud, {kCloudEntry, look.height});
  if (made == nullptr) return;
  if (auto* drift = made->getComponent<CloudScript>()) drift->SetSpeed(look.speed);
  if (auto* picture = made->getComponent<eng::SpriteRenderer>()) {
    // With no name drawn, the template's own picture stays.
    if (!look.sprite.empty()) picture->setSprite(look.sprite);
    picture->orderInLayer = look.order;
  }
}

// Plays the waves of the time before the scene opened, back to the slowest cloud's crossing,
// each one's clouds as far across as they have drifted since.
void WeatherScript::spreadClouds() {
  if (status_ == 0) return;
  // At speed 1 this is 60 / 0.1 = 600 seconds; any older cloud has finished its crossing.
  const float longest = 60 / (kSlowestCloud * std::max(DEBUG_TIMESPEED, 1e-3f));
  for (float age = waveInterval(outRandom_); age < longest; age += waveInterval(outRandom_)) {
    for (Depth depth : {Depth::Far, Depth::Middle, Depth::Near}) {
      if (status_ <= static_cast<int>(depth)) continue;
      const CloudLook look = drawCloud(depth, outRandom_);
      // A cloud of speed 0.2 from a wave 150 seconds old is 150 * 0.2 / 60 = 0.5 across and is
      // kept; one of speed 1 would be at 2.5 and is dropped. The look is drawn either way.
      if (const float progress = age * look.speed / 60; progress < 1) cloudsOut_.push_back({look, progress});
    }
  }
}

// As CloudScript drifts: 1 / (60 / speed) of the way a second; gone once across.
void WeatherScript::driftCloudsOut() {
  const float dt = engine().time().deltaTime();
  for (CloudOut& out : cloudsOut_) out.progress += dt * out.look.speed / 60;
  // Removed after moving, so a cloud that finishes this frame is not drawn again.
  std::erase_if(cloudsOut_, [](const CloudOut& out) { return out.progress >= 1; });
}

eng::Vec2 WeatherScript::CloudOut::at(eng::Vec2 camera) const {
  // Progress 0 is 35 units right of the camera, 0.5 level with it and 1 is 35 units left. These
  // clouds therefore move with the camera.
  return {camera.x + kCloudEntry - 2 * kCloudEntry * progress, camera.y + look.height};
}

std::vector<eng::Vec2> WeatherScript::cloudsOut(eng::Vec2 camera) const {
  std::vector<eng::Vec2> at;
  for (const CloudOut& out : cloudsOut_) at.push_back(out.at(camera));
  return at;
}

void WeatherScript::draw(eng::RenderContext& context) {
  if (cloudsOut_.empty()) return;
  const int layer = context.layers.index(SortingLayers::Background);
  for (CloudOut& out : cloudsOut_) {
    if (out.look.sprite.empty()) continue;
    // The name is looked up on the first draw only and the id kept.
    if (!out.resolved) {
      out.id = context.sprites.find(out.look.sprite);
      out.resolved = true;
    }
    eng::emitSprite(context, {layer, out.look.order, 0}, out.id, {out.at(context.view.center)}, eng::Color::white());
  }
}

// The caller must check rain.particle first. At speed 1 the rate changes by 50 per second, so full
// rain takes 6 seconds to build up or die away.
void WeatherScript::rainModule(eng::Vec2 camera) {
  const float step = engine().time().deltaTime() * 50 * DEBUG_TIMESPEED;
  rainRate_ = status_ == WeatherManager::kRain ? std::min(rainRate_ + step, kFullRain) : std::max(rainRate_ - step, 0.0f);
  rain.particle->gameObject().setPosition(camera);
  rain.particle->emissionRate = rainRate_;
}

}  // namespace game
