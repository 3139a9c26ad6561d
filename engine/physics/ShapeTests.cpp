/*
 * Measures the gap between two placed shapes with b2Distance and answers the overlap and
 * nearest-point questions from that result. The solver runs without radii, and shapeGap() then
 * takes off those of circles alone.
 */
#include "engine/physics/ShapeTests.h"

namespace eng {
namespace {

// Circles are round by their radius; the radius of every other shape is only a skin.
float roundness(const b2Shape& s) { return s.GetType() == b2Shape::e_circle ? s.m_radius : 0.0f; }

}  // namespace

ShapeGap shapeGap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                  const b2Transform& xfB) {
  b2DistanceInput in;
  in.proxyA.Set(&a, childA);
  in.proxyB.Set(&b, childB);
  in.transformA = xfA;
  in.transformB = xfB;
  in.useRadii = false;
  b2SimplexCache cache;
  // A zero count tells b2Distance that there is no earlier simplex to start from.
  cache.count = 0;
  b2DistanceOutput out;
  b2Distance(&out, &cache, &in);
  float ra = roundness(a);
  float gap = out.distance - ra - roundness(b);
  b2Vec2 onA = out.pointA;
  if (ra > 0 && out.distance > b2_epsilon) {
    b2Vec2 dir = out.pointB - out.pointA;
    dir.Normalize();
    // For a circle pointA is the centre, so it moves out by the radius towards B.
    onA += ra * dir;
  }
  // Two circles of radius 0.5 with centres 0.8 apart give -0.2, reported as 0.
  return {gap > 0 ? gap : 0.0f, onA};
}

bool shapesOverlap(const b2Shape& a, int childA, const b2Transform& xfA, const b2Shape& b, int childB,
                   const b2Transform& xfB) {
  return shapeGap(a, childA, xfA, b, childB, xfB).distance <= 0;
}

b2Vec2 closestPointOn(const b2Shape& shape, int child, const b2Transform& xf, b2Vec2 p) {
  b2CircleShape point;
  point.m_radius = 0;
  ShapeGap g = shapeGap(shape, child, xf, point, 0, b2Transform(p, b2Rot(0)));
  return g.distance <= 0 ? p : g.pointOnA;
}

}  // namespace eng
