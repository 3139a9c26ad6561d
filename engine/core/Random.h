#pragma once
// A seedable random source (xoshiro256**), the same sequence on every platform for one seed.
#include <cstdint>

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eedULL) { reseed(seed); }
  void reseed(std::uint64_t seed);
  std::uint64_t next();
  /// Integer in [a, b); answers a when the range is empty.
  int range(int a, int b);
  /// Real in [a, b].
  float range(float a, float b);
  /// Real in [0, 1].
  float value() { return range(0.0f, 1.0f); }

 private:
  std::uint64_t s_[4];
};

}  // namespace eng
