// Physics components made from data through the component registry.
#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Value.h"

namespace eng::test {
namespace {

// Builds physics components from Value data instead of setters. The constructor fills the
// fixture's own registry, make() creates a component by its type name and then binds the given
// fields to it, and the tests read the result back through the component's getters. One test shows
// that given fields arrive, the other that an unknown enum name is logged and the default stays.
class Registration : public PhysicsTest {
 protected:
  Registration() { registerPhysicsComponents(registry); }
  Component* make(GameObject& o, const char* type, Value fields) {
    BindContext ctx{"enemy.json", "components[0]", nullptr};
    Component* c = registry.create(o, type, ctx);
    // A component that could not be created has nothing to bind to, so the null goes straight back
    // to the caller.
    if (c != nullptr) registry.bind(*c, fields, ctx);
    return c;
  }
  ComponentRegistry registry;
};

TEST_F(Registration, DesignerFieldsReachTheComponents) {
  GameObject* o = object("enemy", {0, 0});
  auto* rb = static_cast<Rigidbody*>(make(*o, "Rigidbody", Value::object({
      {"bodyType", Value::string("kinematic")},
      {"gravityScale", Value::real(0.5)},
      {"freezeRotation", Value::boolean(true)},
  })));
  auto* map = static_cast<TilemapCollider*>(make(*o, "TilemapCollider", Value::object({
      {"width", Value::integer(2)},
      {"height", Value::integer(1)},
      {"cells", Value::array({Value::integer(1), Value::integer(2)})},
      {"isTrigger", Value::boolean(true)},
  })));
  ASSERT_NE(rb, nullptr);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(rb->bodyType(), BodyType::Kinematic);
  EXPECT_EQ(rb->gravityScale(), 0.5f);
  EXPECT_TRUE(rb->freezeRotation());
  // The second entry of "cells" is x = 1, y = 0, and its number 2 reads back as a one-way cell.
  EXPECT_EQ(map->cell(1, 0), TerrainCell::OneWay);
  EXPECT_TRUE(map->isTrigger());
}

TEST_F(Registration, UnknownNamesAreLoggedAndDefaultsKept) {
  GameObject* o = object("enemy", {0, 0});
  log::Capture capture;
  auto* rb = static_cast<Rigidbody*>(make(*o, "Rigidbody", Value::object({{"bodyType", Value::string("floaty")}})));
  auto* capsule = static_cast<CapsuleCollider*>(
      make(*o, "CapsuleCollider", Value::object({{"direction", Value::string("sideways")}})));
  EXPECT_EQ(rb->bodyType(), BodyType::Dynamic);
  EXPECT_EQ(capsule->direction(), CapsuleDirection::Vertical);
  EXPECT_EQ(capture.count("floaty"), 1u);
  EXPECT_EQ(capture.count("sideways"), 1u);
}

}  // namespace
}  // namespace eng::test
