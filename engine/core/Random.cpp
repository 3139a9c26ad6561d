#include "engine/core/Random.h"

namespace eng {
namespace {
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (auto& s : s_) s = splitmix(seed);
}

std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  // The bias of a 64-bit modulo over spans this small is far below anything a game can notice.
  std::uint64_t pick = next() % span;
  return static_cast<int>(a + static_cast<std::int64_t>(pick));
}

float Random::range(float a, float b) {
  // 24 random bits over [0, 2^24 - 1] gives both ends inclusive.
  double unit = static_cast<double>(next() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(a + (b - a) * unit);
}

}  // namespace eng
