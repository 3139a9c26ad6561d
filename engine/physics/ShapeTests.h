#pragma once
// Exact geometric tests between Box2D shapes: polygon skins are not counted as part of the
// shape, so a query finds what the collider's outline covers.
#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/core/Math.h"

namespace eng {

/// Distance between the shapes' outlines (0 when they overlap), and the nearest point on A.
struct ShapeGap {
  float distance;
  b2Vec2 pointOnA;
};
ShapeGap shapeGap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                  const b2Transform& xfB);
bool shapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                   const b2Transform& xfB);
/// The nearest point of the shape's child to p (p itself when inside).
b2Vec2 closestPointOn(const b2Shape& shape, int child, const b2Transform& xf, b2Vec2 p);

}  // namespace eng
