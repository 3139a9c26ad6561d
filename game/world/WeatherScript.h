#pragma once
// Paints the backdrop from the weather manager's time of day and weather: the sky tint from a
// gradient for dry weather and one for rain (fading over a few seconds when the weather turns),
// parallax of the far, middle, near and wall layers, a darkness overlay centred on the player,
// clouds in up to three depths and rain that eases in and out. A scene opens under a clouded
// sky: the clouds of the waves before it opened are drawn by the backdrop itself, drifting on
// as cloud objects do, while the waves to come make cloud objects. Clouds and their timing draw
// from random streams of their own, so the backdrop never shifts the game's draws; the clouds
// already out are no objects, so they leave every object and component the game plays on as
// it was.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class WeatherManager;

class WeatherScript : public eng::DrawableComponent {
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
  void draw(eng::RenderContext& context) override;

  eng::Color skyTint() const { return skyTint_; }
  float rainRate() const { return rainRate_; }
  float untilNextCloud() const { return untilNextCloud_; }
  /// Where the clouds already out when the scene opened stand now, the camera at `camera`.
  std::vector<eng::Vec2> cloudsOut(eng::Vec2 camera) const;

 private:
  enum class Depth { Far, Middle, Near };
  /// One cloud's draws: how fast it drifts, how high it sits, its picture and its depth's order.
  struct CloudLook {
    float speed, height;
    std::string sprite;
    int order;
  };
  /// A cloud out before the scene opened, `progress` of the way across (0 at the entry).
  struct CloudOut {
    CloudLook look;
    float progress;
    eng::SpriteId id = 0;
    bool resolved = false;
    /// Where it stands now, the camera at `camera`.
    eng::Vec2 at(eng::Vec2 camera) const;
  };
  const eng::Gradient& skyGradient() const;
  void parallax(eng::Vec2 camera);
  void tintSky();
  void darken();
  void cloudModule();
  void spawnCloud(Depth depth);
  CloudLook drawCloud(Depth depth, eng::Random& random) const;
  float waveInterval(eng::Random& random) const;
  void spreadClouds();
  void driftCloudsOut();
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
  eng::Random random_;     // the waves to come
  eng::Random outRandom_;  // the clouds already out
  std::vector<CloudOut> cloudsOut_;
};

}  // namespace game
