#pragma once
// The five damage elements, the per-target resistances (a percentage divisor: 100 neutral,
// 200 halves the damage, 50 doubles it) and the damage range record.
#include <cstdint>

namespace eng {
class Random;
}

namespace game {

struct IntMinMax;

struct Element {
  enum class Type : std::int32_t { None = 0, Electric = 1, Poison = 2, Water = 3, Curse = 4, Thermal = 5 };

  struct Resistance {
    static constexpr int kLowest = 50;
    static constexpr int kHighest = 200;

    int Electric = 100;
    int Poison = 100;
    int Water = 100;
    int Curse = 100;
    int Thermal = 100;

    /// The resistance to the element; None, or any value outside the five, gives the neutral one.
    int Get(Type type) const;
    /// Grows (or lowers) one element's resistance within 50..200; None changes nothing.
    void Add(Type type, int volume);
    /// Every element at 200.
    void MAXING();

   private:
    int* field(Type type);
    int None = 100;
  };

  Resistance resistance;

  /// One damage roll against a target: a uniform roll of the range divided, in single
  /// precision, by the target's resistance / 100, taken to the nearest int (halves to even).
  static std::int32_t Apply(eng::Random& random, const IntMinMax& damage, const Resistance& targetResistance);
};

/// A damage range (both ends included when rolled) with its element; also a plain int range.
struct IntMinMax {
  std::int32_t min = 0;
  std::int32_t max = 0;
  Element::Type element = Element::Type::None;

  /// A uniform int from min to max, max included when includeMax is true.
  std::int32_t GetRandom(eng::Random& random, bool includeMax) const;
};

}  // namespace game
