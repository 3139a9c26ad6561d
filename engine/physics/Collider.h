#pragma once
// The base of every collider. A collider belongs to the nearest enabled Rigidbody on its own
// object or a parent; without one it is static. Its shapes follow its object's world position,
// rotation and lossy scale (taken again whenever they change relative to its body).
#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;

/// Maps points of a collider's local space into the space of the body it is built on.
struct ShapeFrame {
  Vec2 origin, axisX{1, 0}, axisY{0, 1};
  Vec2 map(Vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
  /// How much a radius grows: the larger axis scale, so circles stay round.
  float radiusScale() const { return std::max(axisX.length(), axisY.length()); }
};

/// One shape of a collider, in body space; layer -1 means the collider's object layer.
struct ColliderShape {
  std::unique_ptr<b2Shape> shape;
  int layer = -1;
};
using ShapeList = std::vector<ColliderShape>;

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void setTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);
  float density() const { return density_; }
  void setDensity(float density);
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);

  /// World-space box around the collider's shapes (empty at its position when not in a world).
  Rect bounds() const;
  Rigidbody* attachedRigidbody() const { return owner_; }
  /// The point of the collider nearest to the given world point (the point itself when inside).
  Vec2 closestPoint(Vec2 point) const;
  /// True while the collider's shapes are in a physics world.
  bool inWorld() const { return world_ != nullptr; }
  /// Whether the world point lies in an area the collider fills but its shapes do not cover
  /// (the inside of an outline); queries ask it for points deep inside terrain.
  virtual bool fillsPoint(Vec2 /*world*/) const { return false; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onLayerChanged() override;
  /// A collider without a body has a static one of its own: it goes where its object was put.
  void onMoved() override { followObject(); }

 protected:
  /// Appends the collider's shapes, mapped into body space by the frame.
  virtual void buildShapes(const ShapeFrame& frame, ShapeList& out) const = 0;
  /// Call after a change of shape data: the shapes are built again (no exit/enter churn).
  void shapeChanged();
  /// The world building the shapes (set while buildShapes runs).
  const PhysicsWorld* world() const { return world_; }

  // Helpers for the shape families.
  static void addPolygon(const ShapeFrame& frame, const Vec2* points, int count, ShapeList& out);
  static void addCircle(const ShapeFrame& frame, Vec2 center, float radius, ShapeList& out);
  static void addEdge(const ShapeFrame& frame, Vec2 a, Vec2 b, ShapeList& out, int layer = -1);

 private:
  friend class PhysicsWorld;

  /// Puts its own static body at its object's pose, when it has one and they differ.
  void followObject();

  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  float density_ = 1;
  Vec2 offset_;

  // Owned by the world while attached.
  PhysicsWorld* world_ = nullptr;
  Rigidbody* owner_ = nullptr;
  b2Body* body_ = nullptr;  // the owner's body, or a static body of its own
  bool ownsBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  std::vector<std::int8_t> fixtureLayers_;  // per fixture: its layer, or -1 for the object's
  ShapeList shapes_;  // kept for bodies moved by the world itself
  struct Proxy {
    int id;
    int shape;
    int child;
    Collider* collider;
  };
  std::vector<Proxy> proxies_;
  struct Pose {
    Vec2 origin, axisX, axisY;
    bool operator==(const Pose&) const = default;
  };
  Pose pose_;            // the frame the shapes were built in, relative to the body
  Vec2 builtScale_;      // the object's lossy scale when built
  bool onBodyObject_ = false;  // the collider's object is the body's object
  bool rebuilding_ = false;
  int listIndex_ = -1;
  int projectileContacts_ = 0;  // entries naming it in hand-moved bodies' contact lists
  Vec2 syncedPosition_;         // own static body: the object pose last applied
  float syncedRotation_ = 0;
};

}  // namespace eng
