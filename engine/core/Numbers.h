#pragma once
// Numbers that come from outside the program (flags, recorded input, data files, maps, the
// save store) are checked where they are read: finite, and in the range of the type or of the
// use they are read for. A NaN, an infinity or an overflow is refused there, with the reader's
// own log line, and never reaches the game or the physics.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"

namespace eng {

/// No position the game reads, in pixels or in world units, comes near a million: a larger
/// one is a typo or a hostile file, and squaring it (distances) would overflow a float.
inline constexpr double kCoordinateLimit = 1e6;

/// True when v is finite and within [min, max].
inline bool inRange(double v, double min, double max) { return std::isfinite(v) && v >= min && v <= max; }

/// True when v is finite and fits a float.
inline bool fitsFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return inRange(v, -kMax, kMax);
}

inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

/// A number as T when it is finite and in T's range (integers are cut toward zero); nothing
/// otherwise.
template <class T>
std::optional<T> checkedNumber(double v) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!inRange(v, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max())) return std::nullopt;
  } else {
    // The largest doubles below 2^63 and 2^64 are exact, so a strict upper bound is safe.
    constexpr double kEnd = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
    if (!std::isfinite(v) || v <= static_cast<double>(std::numeric_limits<T>::min()) - 1 || v >= kEnd)
      return std::nullopt;
  }
  return static_cast<T>(v);
}

/// A whole number as T when it fits.
template <class T>
std::optional<T> checkedNumber(std::int64_t v) {
  if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(v);
  } else {
    if (!std::in_range<T>(v)) return std::nullopt;
    return static_cast<T>(v);
  }
}

/// The whole text as a number of type T in [min, max]; nothing when it is no such number
/// (NaN, infinities, overflow, trailing words and an empty text included).
template <class T>
std::optional<T> parseNumber(std::string_view text, T min = std::numeric_limits<T>::lowest(),
                             T max = std::numeric_limits<T>::max()) {
  T value{};
  const char* end = text.data() + text.size();
  auto result = std::from_chars(text.data(), end, value);
  if (text.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  if (value < min || value > max) return std::nullopt;
  return value;
}

}  // namespace eng
