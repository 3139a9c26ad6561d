/*
 * Walks the tagged foes in list order, hurting each one in range and drawing a beam to it from the
 * previous one hit. Reach is measured from the carrier, while the beam's start moves from foe to
 * foe.
 */
#include "game/weapons/effects/ChainLightning.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/combat/CommonClass.h"
#include "game/core/Vocabulary.h"
#include "game/weapons/MeleeHits.h"
#include "game/weapons/effects/EffectObjects.h"

namespace game {
namespace {

constexpr double kBeamSeconds = 0.25;

std::string_view FoeTag(int layer) {
  switch (layer) {
    case Layers::Player:
    case Layers::PlayerBullet:
    case Layers::Ally:
    case Layers::AllyBullet:
      return Tags::Enemy;
    default:
      return Tags::Player;
  }
}

}  // namespace

void ChainLightning::Additional() {
  const eng::Vec2 self = gameObject().position();
  eng::Vec2 chain = self + fixpos.rotated(gameObject().rotation());
  // The element is overridden on a copy, so the designer's `damage` field keeps its own value.
  IntMinMax electric = damage;
  electric.element = Element::Type::Electric;
  // A copy of the list: a hit may make objects (a body, a pop-up) while the chain runs.
  for (eng::GameObject* foe : engine().findAllWithTag(FoeTag(gameObject().layer()))) {
    // A foe exactly at `length` is out: with 5, one at 4.9 is hit and one at 5.0 skipped. A
    // skipped foe leaves `chain` where it was.
    if (CommonClass::Distance(self, foe->position()) >= static_cast<float>(length)) continue;
    Beam(chain, foe->position());
    CommonClass::ApplyDamage(electric, 0, self, *foe);
    QueueSound(engine(), sound);
    chain = foe->position();
  }
}

void ChainLightning::Beam(eng::Vec2 from, eng::Vec2 to) {
  const eng::Vec2 way = to - from;
  eng::GameObject* beam = MakeFromField(*this, effect, "effect", from, way.angle());
  if (!beam) return;
  beam->setLocalScale({way.length(), 1});
  engine().destroy(beam, kBeamSeconds);
}

}  // namespace game
