/*
 * These value types are passed by value, and nearly all their operations are constexpr, so
 * constants can be built at compile time. Angles are given and returned in degrees and become
 * radians just around the trigonometric calls. Inputs are used as they come: interpolation
 * factors, 8-bit channels and rectangle sizes are not clamped or reordered, so callers keep them
 * in range.
 */
#pragma once
// Small value types shared by every engine module: 2D vectors, colours, rectangles.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison of both floats: two calculations that should agree can differ in the last bit
  // and compare unequal.
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float lengthSquared() const { return x * x + y * y; }
  // A length of 1e-6 or less, zero included, gives (0, 0) instead of a division by almost nothing,
  // so the result is not always of length 1. For example {3, 4} has length 5 and becomes {0.6,
  // 0.8}.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise from a: {1, 0} and {0, 1} give 1, swapped they give -1,
  // and parallel vectors give 0.
  static constexpr float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  static constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  // A t outside 0 to 1 goes on along the line past a or b.
  static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  /// Rotates counter-clockwise by the given angle in degrees.
  Vec2 rotated(float degrees) const {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
  }
  /// Angle of the vector in degrees, counter-clockwise from +x.
  float angle() const { return std::atan2(y, x) * kRadToDeg; }
};
constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color rgb8(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  // Alpha is interpolated like the other channels, without premultiplying.
  static constexpr Color lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Adding 0.5 before the cast, which cuts, rounds to the nearest step: 0.5 becomes 127.5 + 0.5 =
  // 128, and 1 becomes 255.5, cut to 255. The clamp keeps the cast within a byte.
  static constexpr std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  }
};

/// Axis-aligned rectangle by its minimum corner and size (world or pixel units).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + w, y + h}; }
  constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
  // All four edges count as inside, unlike overlaps, where rectangles that merely touch do not
  // overlap: {0, 0, 1, 1} and {1, 0, 1, 1} both contain (1, 0.5) yet do not overlap.
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  constexpr bool overlaps(const Rect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
  }
  // The corners must already be ordered, since a hi below lo gives a negative size.
  static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// Answers the target itself once it is within reach, so repeated calls end exactly on it without
// overshooting: from 0 to 1 by 0.4 the values are 0.4, 0.8, 1. maxDelta must not be negative, or
// the value moves away.
inline float moveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace eng
