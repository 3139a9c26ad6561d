#pragma once
// Paints the backdrop from the weather manager's time of day and weather: the sky tint from a
// gradient for dry weather and one for rain (fading over a few seconds when the weather turns),
// parallax of the far, middle, near and wall layers, a darkness overlay centred on the player,
// clouds in up to three depths and rain that eases in and out. Clouds and their timing draw
// from a random stream of their own, so the backdrop never shifts the game's draws.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class WeatherManager;

class WeatherScript : public eng::Component {
 public:
  struct Effect {
    eng::Gradient darkTransparency;      // over the day
    eng::Ref<eng::SpriteRenderer> dark;  // the darkness overlay, may be absent
  };
  struct Sky {
    eng::Gradient color;                   // over the day, in dry weather
    eng::Ref<eng::SpriteRenderer> sprite;  // not driven
  };
  struct Terrain {
    eng::Ref<eng::SpriteRenderer> far, far_skyColor, middle, middle_skyColor, near, near_skyColor, wall;
  };
  struct Cloud {
    struct Texture {
      std::vector<std::string> far, middle, near;  // sprite names
    };
    std::string cloud;  // the cloud template, a sprite carrying a CloudScript; empty: no clouds
    Texture texture;
  };
  struct Rain {
    eng::Gradient color;                    // over the day, in rain
    eng::Ref<eng::ParticleSystem> particle;  // may be absent
  };

  static constexpr float kFullRain = 300;  // particles per second

  Effect effect;
  Sky sky;
  Terrain terrain;
  Cloud cloud;
  Rain rain;
  float FarMoveRatio = 0;
  float MiddleMoveRatio = 0.05f;
  float NearMoveRatio = 0.1f;
  float WallMoveRatio = 0.95f;

  void start() override;
  void update() override;

  eng::Color skyTint() const { return skyTint_; }
  float rainRate() const { return rainRate_; }
  float untilNextCloud() const { return untilNextCloud_; }

 private:
  enum class Depth { Far, Middle, Near };
  const eng::Gradient& skyGradient() const;
  void parallax(eng::Vec2 camera);
  void tintSky();
  void darken();
  void cloudModule();
  void spawnCloud(Depth depth);
  void rainModule(eng::Vec2 camera);
  eng::Vec2 cameraPosition();

  float DEBUG_TIMESPEED = 1;
  eng::Ref<WeatherManager> manager_;
  eng::ObjectRef camera_;
  eng::ObjectRef player_;
  eng::Color skyTint_ = eng::Color::white();
  float rainRate_ = 0;
  int status_ = 0;
  float untilNextCloud_ = 0;
  eng::Random random_;
};

}  // namespace game
