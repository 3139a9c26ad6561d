/*
 * Turns each collider's size, radius or points into Box2D shapes. The setters store a value and
 * call shapeChanged(); buildShapes() adds the offset in local space and passes the frame on to the
 * add helpers, which fill the list. A polygon takes the longest path: it is made
 * counter-clockwise, then added whole if it is small and convex, or else cut into triangles.
 */
#include "engine/physics/ShapeColliders.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Sums the cross products of neighbouring corners: a unit square gives 1 counter-clockwise and -1
// clockwise, so the sign tells the winding.
float signedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) a += Vec2::cross(p[i], p[(i + 1) % n]);
  return a / 2;
}

// Expects counter-clockwise points, where a right turn gives a negative cross product; points on a
// straight line pass.
bool isConvex(const std::vector<Vec2>& p) {
  for (std::size_t i = 0, n = p.size(); i < n; ++i)
    if (Vec2::cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[(i + 1) % n]) < 0) return false;
  return true;
}

// Strict on all sides: a point on an edge counts as outside. The triangle must be
// counter-clockwise.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Vec2::cross(b - a, p - a) > 0 && Vec2::cross(c - b, p - b) > 0 && Vec2::cross(a - c, p - c) > 0;
}

/// Ear clipping of a counter-clockwise outline into triangles.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> p) {
  std::vector<std::array<Vec2, 3>> out;
  // Each round removes one corner, so the loop ends: 5 points take two cuts, and the last 3 form
  // the third triangle.
  while (p.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0, n = p.size(); i < n && !clipped; ++i) {
      Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
      // A corner that turns right or runs straight on cannot be an ear.
      if (Vec2::cross(b - a, c - b) <= 0) continue;
      bool empty = std::none_of(p.begin(), p.end(), [&](Vec2 q) {
        // Compared by value, so a repeated point does not block the ear it is a corner of.
        return !(q == a) && !(q == b) && !(q == c) && insideTriangle(q, a, b, c);
      });
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // self-crossing outline: keep what was cut
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

}  // namespace

void BoxCollider::setSize(Vec2 size) {
  size_ = size;
  shapeChanged();
}

void BoxCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
  // A negative size gives the same box as a positive one.
  Vec2 h{std::fabs(size_.x) / 2, std::fabs(size_.y) / 2};
  Vec2 o = offset();
  Vec2 corners[4] = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + Vec2{h.x, h.y}, o + Vec2{-h.x, h.y}};
  addPolygon(frame, corners, 4, out);
}

void CircleCollider::setRadius(float radius) {
  radius_ = radius;
  shapeChanged();
}

void CircleCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
  addCircle(frame, offset(), std::fabs(radius_), out);
}

void CapsuleCollider::setSize(Vec2 size) {
  size_ = size;
  shapeChanged();
}

void CapsuleCollider::setDirection(CapsuleDirection direction) {
  direction_ = direction;
  shapeChanged();
}

void CapsuleCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
  bool vertical = direction_ == CapsuleDirection::Vertical;
  float across = std::fabs(vertical ? size_.x : size_.y);
  // Never shorter than it is wide: a vertical 2 x 1 capsule gets r = 1 and reach = 0, a plain
  // circle. The default 0.5 x 1 gets 0.25 for both.
  float along = std::max(std::fabs(vertical ? size_.y : size_.x), across);
  float r = across / 2, reach = along / 2 - r;  // from the middle to each end circle's centre
  Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
  Vec2 side = vertical ? Vec2{1, 0} : Vec2{0, 1};
  Vec2 o = offset();
  addCircle(frame, o + axis * reach, r, out);
  // With no reach the second circle would repeat the first and the box would have no area.
  if (reach <= 0) return;
  addCircle(frame, o - axis * reach, r, out);
  Vec2 box[4] = {o - axis * reach - side * r, o - axis * reach + side * r, o + axis * reach + side * r,
                 o + axis * reach - side * r};
  addPolygon(frame, box, 4, out);
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void PolygonCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
  if (points_.size() < 3) {
    log::warn("physics: PolygonCollider on ", gameObject().name(), " has fewer than 3 points");
    return;
  }
  std::vector<Vec2> p = points_;
  for (Vec2& v : p) v += offset();
  // Both isConvex() and triangulate() rely on this winding.
  if (signedArea(p) < 0) std::reverse(p.begin(), p.end());
  if (p.size() <= static_cast<std::size_t>(b2_maxPolygonVertices) && isConvex(p)) {
    addPolygon(frame, p.data(), static_cast<int>(p.size()), out);
    return;
  }
  for (const auto& t : triangulate(std::move(p))) addPolygon(frame, t.data(), 3, out);
}

void EdgeCollider::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void EdgeCollider::buildShapes(const ShapeFrame& frame, ShapeList& out) const {
  // Starting at 1 joins each point to the one before it, so fewer than two points add nothing and
  // the ends stay open.
  for (std::size_t i = 1; i < points_.size(); ++i)
    addEdge(frame, points_[i - 1] + offset(), points_[i] + offset(), out);
}

}  // namespace eng
