#pragma once
// The colliders with a shape of their own: box, circle, capsule, polygon and edge chain.
// Sizes and points are in the object's local space; offset moves the shape.
#include <vector>

#include "engine/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

 protected:
  void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  Vec2 size_{1, 1};
};

class CircleCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float radius);

 protected:
  void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  float radius_ = 0.5f;
};

enum class CapsuleDirection { Vertical, Horizontal };

/// A box with a half circle at each end, the ends along its direction.
class CapsuleCollider : public Collider {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  CapsuleDirection direction() const { return direction_; }
  void setDirection(CapsuleDirection direction);

 protected:
  void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  Vec2 size_{0.5f, 1};
  CapsuleDirection direction_ = CapsuleDirection::Vertical;
};

/// A closed outline; concave outlines and ones with many points are cut into triangles.
class PolygonCollider : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

 protected:
  void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

/// An open chain of two-sided segments.
class EdgeCollider : public Collider {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

 protected:
  void buildShapes(const ShapeFrame& frame, ShapeList& out) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace eng
