#pragma once
// Additional effects on bare objects of a side's layer, told "Additional" by the test or riding
// on a real weapon or shot, among the melee fixture's foes and boxes. The templates they make
// are written here: a flash, a beam, a ring shot and a small creature to summon.
#include <string>
#include <string_view>
#include <vector>

#include "tests/game/weapons/ProjectileFixture.h"

namespace additional_test {

class AdditionalTest : public projectile_test::ProjectileTest {
 protected:
  AdditionalTest() {
    defineTemplate(R"({"name": "TestFlash"})");
    defineTemplate(R"({"name": "TestBeam", "children": [{"name": "BeamSprite", "position": [0.5, 0]}]})");
    defineTemplate(R"({"name": "TestShot", "components": [{"type": "Projectile", "bounces": -1}, )" +
                   std::string(projectile_test::kShotBody) + ", " + projectile_test::straight(5) + "]}");
    defineTemplate(R"({"name": "TestCreature", "tag": "Enemy", "layer": 7,
                       "components": [{"type": "Rigidbody", "gravityScale": 0}, {"type": "BoxCollider", "size": [0.8, 0.8]}],
                       "children": [{"name": "Sprite", "layer": 7}]})");
  }

  /// An object of the layer carrying the effect of the kind with the fields (JSON members).
  eng::GameObject* effect(const std::string& kind, int layer, eng::Vec2 position, const std::string& fields) {
    return weapon(kind, layer, position, fields);
  }
  static void tell(eng::GameObject& object) { object.sendMessage(&eng::Component::Additional); }

  /// The live objects of the name, in the engine's order.
  std::vector<eng::GameObject*> named(std::string_view name) {
    std::vector<eng::GameObject*> found;
    engine().forEachObject([&](eng::GameObject& o) {
      if (!o.destroyed() && o.name() == name) found.push_back(&o);
    });
    return found;
  }
};

}  // namespace additional_test
