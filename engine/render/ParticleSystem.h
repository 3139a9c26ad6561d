#pragma once
// A particle emitter: a rate over time and timed bursts; each particle gets a lifetime,
// speed and size from ranges, falls with gravity, takes its colour from a gradient over its
// life (optionally fading out) and shows a sprite, or animates through a sprite sheet.
// Particles are pooled and every random draw comes from the engine's seeded source, or, for
// scenery that must not shift the game's draws, from a seeded stream of the emitter's own.
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Gradient.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteLibrary.h"

namespace eng {

struct FloatRange {
  float min = 1, max = 1;
  constexpr bool operator==(const FloatRange&) const = default;
};

/// [min, max] or a single number.
template <>
struct FieldCodec<FloatRange> {
  static bool read(const Value& v, FloatRange& out, BindContext& ctx);
};

struct ParticleBurst {
  float time = 0;  // seconds into each cycle
  int count = 10;
};

template <>
struct FieldCodec<ParticleBurst> {
  static bool read(const Value& v, ParticleBurst& out, BindContext& ctx);
};

class ParticleSystem : public DrawableComponent {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5;        // seconds of one cycle
  float emissionRate = 10;   // particles per second
  std::vector<ParticleBurst> bursts;
  FloatRange startLifetime{1, 1};
  FloatRange startSpeed{1, 2};
  FloatRange startSize{0.5f, 0.5f};  // world units, the sprite's height
  float direction = 90;      // degrees, counter-clockwise from +x
  float spread = 30;         // degrees either side of the direction
  float radius = 0;          // particles start within this distance of the emitter
  Vec2 gravity;              // world units per second squared
  Color startColor = Color::white();
  Gradient colorOverLifetime;
  bool fadeOut = false;      // alpha also falls to 0 over the life
  std::string sprite;        // a sprite, or a sheet to animate through
  bool animateSheet = false;
  int sheetCycles = 1;       // times through the sheet per life
  int maxParticles = 1000;
  int orderInLayer = 0;
  bool ownRandom = false;    // draw from the emitter's own stream, not the engine's

  const std::string& sortingLayer() const { return layer_.name(); }
  void setSortingLayer(std::string name) { layer_.set(std::move(name)); }

  void play();
  /// Stops emitting; live particles play out (or vanish at once with clear).
  void stop(bool clear = false);
  bool isPlaying() const { return playing_; }
  bool isAlive() const { return playing_ || !particles_.empty(); }
  void emit(int count);
  void clear() { particles_.clear(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  /// Advances by dt seconds (update() does this with the frame time).
  void simulate(float dt);

  void start() override;
  void update() override;
  void draw(RenderContext& ctx) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1, size = 1;
  };
  void emitOne();
  void runBursts(double from, double to);
  SpriteId frameFor(const Particle& p, SpriteLibrary& library);

  std::vector<Particle> particles_;
  Random own_;
  bool playing_ = false;
  double cycleTime_ = 0;
  float pending_ = 0;  // fractional particles owed by the rate
  SortingLayerRef layer_;
  std::string resolvedName_;
  SpriteId sprite_ = SpriteLibrary::kPlaceholder;
  const std::vector<SpriteId>* sheet_ = nullptr;
};

}  // namespace eng
