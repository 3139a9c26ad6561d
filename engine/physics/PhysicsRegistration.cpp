// Registers the physics components and their designer fields.
#include <string>

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeColliders.h"
#include "engine/physics/TilemapCollider.h"

namespace eng {
namespace {

// Adds the fields that the collider types share. It takes the builder by value after the caller
// has chained the type's own fields onto it, so T needs nothing but these five setter methods.
template <class T>
void colliderFields(TypeBuilder<T> type) {
  // The template keyword is needed because type depends on T; without it the compiler would read
  // the < after setter as a comparison.
  type.template setter<bool>("isTrigger", [](T& c, const bool& v) { c.setTrigger(v); })
      .template setter<float>("friction", [](T& c, const float& v) { c.setFriction(v); })
      .template setter<float>("bounciness", [](T& c, const float& v) { c.setBounciness(v); })
      .template setter<float>("density", [](T& c, const float& v) { c.setDensity(v); })
      .template setter<Vec2>("offset", [](T& c, const Vec2& v) { c.setOffset(v); });
}

// Matching is exact and case-sensitive. Any other text, such as "Dynamic", is logged and the
// body's present type is returned, so the caller can pass the result straight to setBodyType and a
// typo leaves the type as it was.
BodyType bodyTypeNamed(const std::string& name, const Rigidbody& body) {
  if (name == "dynamic") return BodyType::Dynamic;
  if (name == "kinematic") return BodyType::Kinematic;
  if (name == "static") return BodyType::Static;
  log::error("Rigidbody on ", body.gameObject().name(), ": \"bodyType\" \"", name,
             "\" is not dynamic, kinematic or static; kept ", static_cast<int>(body.bodyType()));
  return body.bodyType();
}

// Works like bodyTypeNamed: an unknown name yields the capsule's current direction, so the
// setDirection call that follows gets the value already in place.
CapsuleDirection directionNamed(const std::string& name, const CapsuleCollider& c) {
  if (name == "vertical") return CapsuleDirection::Vertical;
  if (name == "horizontal") return CapsuleDirection::Horizontal;
  log::error("CapsuleCollider on ", c.gameObject().name(), ": \"direction\" \"", name,
             "\" is not vertical or horizontal; kept the old one");
  return c.direction();
}

}  // namespace

// The quoted names are the keys that data uses to reach a component or field, so changing one here
// also means changing the data that names it.
void registerPhysicsComponents(ComponentRegistry& registry) {
  // Values go through the component's own methods rather than into its members, so whatever those
  // methods do on a change also happens for loaded data.
  registry.add<Rigidbody>("Rigidbody")
      .setter<std::string>("bodyType", [](Rigidbody& b, const std::string& v) { b.setBodyType(bodyTypeNamed(v, b)); })
      .setter<Vec2>("velocity", [](Rigidbody& b, const Vec2& v) { b.setVelocity(v); })
      .setter<float>("angularVelocity", [](Rigidbody& b, const float& v) { b.setAngularVelocity(v); })
      .setter<float>("gravityScale", [](Rigidbody& b, const float& v) { b.setGravityScale(v); })
      .setter<float>("mass", [](Rigidbody& b, const float& v) { b.setMass(v); })
      .setter<bool>("freezeRotation", [](Rigidbody& b, const bool& v) { b.setFreezeRotation(v); })
      .setter<float>("linearDrag", [](Rigidbody& b, const float& v) { b.setLinearDrag(v); })
      .setter<float>("angularDrag", [](Rigidbody& b, const float& v) { b.setAngularDrag(v); })
      .setter<bool>("simulated", [](Rigidbody& b, const bool& v) { b.setSimulated(v); });

  // The inner chain runs first and its builder is then handed to colliderFields, so size is
  // registered ahead of the shared fields.
  colliderFields(registry.add<BoxCollider>("BoxCollider")
                     .setter<Vec2>("size", [](BoxCollider& c, const Vec2& v) { c.setSize(v); }));
  colliderFields(registry.add<CircleCollider>("CircleCollider")
                     .setter<float>("radius", [](CircleCollider& c, const float& v) { c.setRadius(v); }));
  colliderFields(registry.add<CapsuleCollider>("CapsuleCollider")
                     .setter<Vec2>("size", [](CapsuleCollider& c, const Vec2& v) { c.setSize(v); })
                     .setter<std::string>("direction", [](CapsuleCollider& c, const std::string& v) {
                       c.setDirection(directionNamed(v, c));
                     }));
  // The points arrive as one whole list, so setPoints sees the complete outline in a single call
  // instead of one change per point.
  colliderFields(registry.add<PolygonCollider>("PolygonCollider")
                     .setter<std::vector<Vec2>>("points", [](PolygonCollider& c, const std::vector<Vec2>& v) {
                       c.setPoints(v);
                     }));
  colliderFields(registry.add<EdgeCollider>("EdgeCollider")
                     .setter<std::vector<Vec2>>("points", [](EdgeCollider& c, const std::vector<Vec2>& v) {
                       c.setPoints(v);
                     }));
  // These three are bound as pointers to members, unlike the setters above: no lambda here calls a
  // method of the collider when one of them is written.
  colliderFields(registry.add<TilemapCollider>("TilemapCollider")
                     .field("width", &TilemapCollider::width_)
                     .field("height", &TilemapCollider::height_)
                     .field("cells", &TilemapCollider::cells_));
}

}  // namespace eng
