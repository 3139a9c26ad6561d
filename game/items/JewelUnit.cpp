/*
 * Keeps one circling object for each jewel kind held and rolls for a loss when the player's health
 * falls. The order in update() matters: KeepOrbit matches the objects in j to the counts in
 * JewelUnit_Status, then Orbit places them, so a new one gets its position in the same frame.
 * WatchHealth comes last, so a kind that runs out there leaves the orbit on the next frame.
 */
#include "game/items/JewelUnit.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Store.h"
#include "game/combat/Damageable.h"
#include "game/core/SoundQueue.h"
#include "game/core/Vocabulary.h"
#include "game/items/DiamondScript.h"
#include "game/items/JewelPowers.h"

namespace game {
namespace {

constexpr std::array<Jewel, 4> kKinds = {Jewel::Ruby, Jewel::Diamond, Jewel::Sapphire, Jewel::Emerald};

// The enum value indexes j, kOrbiterNames, the offsets and the sprite list, so all of them must
// keep the kinds in the same order.
std::size_t indexOf(Jewel jewel) { return static_cast<std::size_t>(jewel); }

}  // namespace

void JewelUnit::awake() { JewelUnit_Status::Load(*engine().get<eng::Store>()); }

void JewelUnit::update() {
  KeepOrbit();
  Orbit();
  WatchHealth();
}

void JewelUnit::onDestroy() {
  // The jewels go with the unit (the player's death): no power outlives it.
  for (eng::ObjectRef& orbiter : j)
    if (orbiter) engine().destroy(orbiter.get());
}

eng::Vec2 JewelUnit::Offset(Jewel jewel) {
  constexpr std::array<eng::Vec2, 4> kOffsets = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
  return kOffsets[indexOf(jewel)];
}

const std::string& JewelUnit::SpriteOf(Jewel jewel) const {
  const std::array<const std::string*, 4> sprites = {&ruby, &diamond, &sapphire, &emerald};
  return *sprites[indexOf(jewel)];
}

void JewelUnit::KeepOrbit() {
  for (Jewel kind : kKinds) {
    eng::ObjectRef& orbiter = j[indexOf(kind)];
    const bool held = JewelUnit_Status::count(kind) >= 1;
    if (!held && orbiter) {
      engine().destroy(orbiter.get());
      // Emptied so that a jewel of this kind gained later builds a new orbiter.
      orbiter = nullptr;
    } else if (held && !orbiter) {
      orbiter = MakeOrbiter(kind);
    }
  }
}

eng::GameObject* JewelUnit::MakeOrbiter(Jewel kind) {
  eng::GameObject* orbiter = engine().createObject(kOrbiterNames[indexOf(kind)]);
  auto* sprite = orbiter->addComponent<eng::SpriteRenderer>();
  sprite->setSprite(SpriteOf(kind));
  sprite->setSortingLayer(std::string(SortingLayers::Equipment));
  if (engine().scene().name() == Scenes::Hub) return orbiter;  // the hub's jewels only circle
  switch (kind) {
    case Jewel::Ruby:
      orbiter->addComponent<RubyScript>();
      break;
    case Jewel::Diamond: {
      auto* power = orbiter->addComponent<DiamondScript>();
      power->Effect = Diamond_Effect;
      power->CutEffect = Diamond_CutEffect;
      break;
    }
    case Jewel::Sapphire:
      orbiter->addComponent<SapphireScript>();
      break;
    default:
      orbiter->addComponent<EmeraldScript>();
      break;
  }
  return orbiter;
}

void JewelUnit::Orbit() {
  float& turn = gameObject().transform().localRotation;
  // The angle is kept in the unit's own transform, and wrapping stops it from growing until float
  // precision suffers: 350 plus a step of 20 becomes 10.
  turn = std::fmod(turn + kTurnDegreesPerSecond * engine().time().deltaTime(), 360.0f);
  const eng::Vec2 centre = gameObject().position();
  for (Jewel kind : kKinds)
    if (eng::GameObject* orbiter = j[indexOf(kind)].get()) orbiter->setPosition(centre + Offset(kind).rotated(turn));
}

bool JewelUnit::PlayerHp(int& hp) const {
  const eng::GameObject* player = engine().findWithTag(Tags::Player);
  const Damageable* health = player ? player->getComponent<Damageable>() : nullptr;
  if (!health) return false;
  hp = health->GetHP();
  return true;
}

void JewelUnit::WatchHealth() {
  int hp = 0;
  if (!PlayerHp(hp)) return;
  // The first look, after every first-frame load of the frame (the player's health among them).
  if (!seenHealth_ || hp > currenthp) {
    // A rise only moves the mark: after healing from 3 to 5, a fall to 4 counts as a hurt.
    seenHealth_ = true;
    currenthp = hp;
    return;
  }
  if (hp == currenthp) return;
  bool carried = false;
  for (Jewel kind : kKinds) carried = carried || JewelUnit_Status::count(kind) > 0;
  // With nothing to lose the hurt waits: a jewel taken before health is back rolls then.
  if (!carried) return;
  // One roll for each fall seen, whatever its size: 5 to 2 rolls once. The draw is out of 100, so
  // lossrate is a percentage.
  if (engine().random().range(0.0f, 100.0f) <= lossrate) LoseOne();
  // Moved whether or not a jewel was lost, so the same hurt is not rolled again next frame.
  currenthp = hp;
}

// Needs at least one jewel held, which WatchHealth checks first; with none there would be nothing
// to pick from.
void JewelUnit::LoseOne() {
  std::vector<Jewel> held;
  for (Jewel kind : kKinds)
    if (JewelUnit_Status::count(kind) > 0) held.push_back(kind);
  // The draw is over kinds, not single jewels: 9 rubies and 1 emerald give two entries, one for
  // each kind.
  const Jewel lost = held[static_cast<std::size_t>(engine().random().range(0, static_cast<int>(held.size())))];
  eng::GameObject* body = bodyPrefab.empty() ? nullptr : engine().instantiate(bodyPrefab, gameObject().position());
  if (body) {
    body->setLocalScale(gameObject().localScale());
    if (auto* sprite = body->getComponentInChildren<eng::SpriteRenderer>()) sprite->setSprite(SpriteOf(lost));
  }
  // The count drops even when no body was made; the body only shows the loss.
  JewelUnit_Status::Delete(lost);
  if (SoundQueue* sound = SoundQueue::Instance(engine())) sound->AddQueue(loss);
}

}  // namespace game
