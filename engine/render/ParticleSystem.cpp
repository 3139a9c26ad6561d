/*
 * play() starts a cycle, and each update() has simulate() move the live particles before bursts
 * and the steady rate add new ones. Stopping ends emission, but particles already out live on
 * unless cleared. draw() uses each one's age over its lifetime to pick colour, fade and sheet
 * frame. A particle takes the object's position only at birth, so it does not follow the object
 * afterwards.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/SpriteGeometry.h"

namespace eng {

bool FieldCodec<FloatRange>::read(const Value& v, FloatRange& out, BindContext&) {
  if (v.isNumber()) {
    out = {float(v.asFloat()), float(v.asFloat())};
    return true;
  }
  if (!v.isArray() || v.size() != 2 || !v[0].isNumber() || !v[1].isNumber()) return false;
  out = {float(v[0].asFloat()), float(v[1].asFloat())};
  return true;
}

bool FieldCodec<ParticleBurst>::read(const Value& v, ParticleBurst& out, BindContext&) {
  if (!v.isObject()) return false;
  out = {float(v.getNumber("time", 0)), int(v.getNumber("count", 10))};
  return true;
}

void ParticleSystem::start() {
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  if (playing_) return;
  playing_ = true;
  cycleTime_ = 0;
  pending_ = 0;
  runBursts(-1, 0);  // bursts at time 0 fire at once
}

void ParticleSystem::stop(bool clearParticles) {
  playing_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::update() { simulate(engine().time().deltaTime()); }

void ParticleSystem::emitOne() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Random& random = ownRandom ? own_ : engine().random();
  Particle p;
  float angle = direction + random.range(-spread, spread);
  Vec2 offset = radius > 0 ? Vec2{random.range(-radius, radius), random.range(-radius, radius)} : Vec2{};
  p.position = gameObject().position() + offset;
  p.velocity = Vec2{1, 0}.rotated(angle) * random.range(startSpeed.min, startSpeed.max);
  // The lower limit keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(0.001f, random.range(startLifetime.min, startLifetime.max));
  p.size = random.range(startSize.min, startSize.max);
  particles_.push_back(p);
}

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count; ++i) emitOne();
}

// Fires the bursts after from, up to and including to. Steps that meet at 0.2 therefore fire a
// burst at 0.2 once, in the earlier step.
void ParticleSystem::runBursts(double from, double to) {
  constexpr double kSlack = 1e-5;  // frame times summed in floats land a hair short of a key
  for (const ParticleBurst& b : bursts)
    if (b.time > from + kSlack && b.time <= to + kSlack) emit(b.count);
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  // Age and move the live particles; the dead are swapped out of the pool.
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so that one is aged in this step too.
      p = particles_.back();
      particles_.pop_back();
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!playing_) return;
  double before = cycleTime_;
  cycleTime_ += dt;
  // Capped at duration, so a step that overshoots the end fires no burst keyed beyond it.
  runBursts(before, std::min<double>(cycleTime_, duration));
  pending_ += emissionRate * dt;
  // The fraction carries over: a rate of 10 over 0.25 seconds gives 2.5, so two are emitted and
  // 0.5 waits.
  int due = static_cast<int>(pending_);
  pending_ -= due;
  emit(due);
  if (cycleTime_ < duration || duration <= 0) return;
  if (!looping) {
    playing_ = false;
    return;
  }
  // The overshoot opens the next cycle, and starting from -1 lets bursts at time 0 fire again.
  cycleTime_ -= duration;
  runBursts(-1, cycleTime_);
}

SpriteId ParticleSystem::frameFor(const Particle& p, SpriteLibrary& library) {
  // The library is searched again only when the sprite name changes.
  if (resolvedName_ != sprite) {
    resolvedName_ = sprite;
    sheet_ = library.sheet(sprite);
    sprite_ = library.find(sprite);
  }
  if (!animateSheet || sheet_ == nullptr || sheet_->empty()) return sprite_;
  float t = p.age / p.lifetime * std::max(1, sheetCycles);
  auto n = static_cast<int>(sheet_->size());
  // With 8 frames and 2 cycles, a quarter of the life gives t = 0.5 and frame 4; the remainder
  // wraps later cycles.
  return (*sheet_)[static_cast<int>(t * n) % n];
}

void ParticleSystem::draw(RenderContext& ctx) {
  if (particles_.empty() || sprite.empty()) return;
  SortKey key{layer_.index(ctx.layers), orderInLayer, 0};
  for (const Particle& p : particles_) {
    SpriteId id = frameFor(p, ctx.sprites);
    float height = ctx.sprites.frame(id).sizeInUnits().y;
    // A particle's size is its height in world units, whatever the sprite's own height.
    float s = height > 0 ? p.size / height : 1;
    float life = p.age / p.lifetime;
    Color c = startColor * colorOverLifetime.evaluate(life);
    if (fadeOut) c.a *= 1 - life;
    emitSprite(ctx, key, id, {p.position, 0, {s, s}}, c);
  }
}

}  // namespace eng
