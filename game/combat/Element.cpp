/*
 * Rolls damage from a range and weakens or strengthens it by the target's resistance to the
 * range's element. The accessors share one mapping from element to member, which gives null for
 * anything outside the five.
 */
#include "game/combat/Element.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace game {

int* Element::Resistance::field(Type type) {
  switch (type) {
    case Type::Electric: return &Electric;
    case Type::Poison: return &Poison;
    case Type::Water: return &Water;
    case Type::Curse: return &Curse;
    case Type::Thermal: return &Thermal;
    default: return nullptr;
  }
}

int Element::Resistance::Get(Type type) const {
  // The cast lets this const getter reuse field(); the value is just read.
  const int* value = const_cast<Resistance*>(this)->field(type);
  return value ? *value : None;
}

void Element::Resistance::Add(Type type, int volume) {
  if (int* value = field(type)) *value = std::clamp(*value + volume, kLowest, kHighest);
}

void Element::Resistance::MAXING() {
  for (Type type : {Type::Electric, Type::Poison, Type::Water, Type::Curse, Type::Thermal}) *field(type) = kHighest;
}

// A roll of 13 against resistance 200 gives 6.5 and becomes 6, while 15 gives 7.5 and becomes 8.
std::int32_t Element::Apply(eng::Random& random, const IntMinMax& damage, const Resistance& targetResistance) {
  const float rolled = static_cast<float>(damage.GetRandom(random, true));
  const float divisor = static_cast<float>(targetResistance.Get(damage.element)) / 100.0f;
  // The default rounding mode takes halves to the even neighbour.
  return static_cast<std::int32_t>(std::nearbyint(rolled / divisor));
}

std::int32_t IntMinMax::GetRandom(eng::Random& random, bool includeMax) const {
  // The upper bound of range is exclusive, hence the + 1.
  return random.range(min, includeMax ? max + 1 : max);
}

}  // namespace game
